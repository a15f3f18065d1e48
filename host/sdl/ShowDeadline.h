// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "twipkit/Export.h"

namespace twipkit {

// Ends the program (unshown_window::End, with reason) unless Met is called within limit of
// its making. SDL shows a window on X by mapping it and then waiting, without a limit, for
// the server to report it mapped: under a window manager that never answers, the program
// would wait there for ever, beyond the reach of its event loop and its signal handlers.
// So the time is kept on a thread of its own.
class TWIPKIT_API ShowDeadline {
 public:
  ShowDeadline(std::chrono::milliseconds limit, std::string reason);
  // The same as Met: a window closed before it was shown ends nothing.
  ~ShowDeadline();
  ShowDeadline(const ShowDeadline&) = delete;
  ShowDeadline& operator=(const ShowDeadline&) = delete;

  void Met();

 private:
  void Watch(std::chrono::milliseconds limit);

  std::string reason_;
  std::mutex mutex_;
  std::condition_variable met_;
  bool isMet_ = false;
  std::thread watcher_;
};

}  // namespace twipkit
