// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace twipkit::measure {

// A program started by the tool and ended with it: its stdout goes nowhere and its stderr
// is kept, so that a failure can say what it wrote. It gets SIGTERM should the tool end
// first, so no server or window outlives a run.
class ChildProcess {
 public:
  struct Start {
    std::vector<std::string> command;
    // Variables set (a value) or removed (none) for the program.
    std::map<std::string, std::optional<std::string>> environment;
    // Given to the program as its descriptor 3, when there is one.
    int handedFd = -1;
  };

  // Throws std::runtime_error naming the program when it cannot be started.
  explicit ChildProcess(const Start& start);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return pid_; }
  const std::string& Name() const { return name_; }
  bool Running();
  // How it ended, then when (" before ..."), then the start of what it wrote to stderr;
  // empty while it runs.
  std::string Ending(const std::string& when = "");
  // SIGTERM, then SIGKILL once grace has passed; waits for it.
  void Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

 private:
  void Reap(int options);
  std::string Written() const;

  std::string name_;
  int stderrFd_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
};

}  // namespace twipkit::measure
