// SPDX-License-Identifier: MIT
#pragma once

#include <sys/types.h>

#include <string>

namespace twipkit::xmonkey {

// The program under test, seen from outside: whether it still runs and whether it wrote
// to stderr, which it never does in normal operation (a sanitizer's report goes there).
class ProgramWatch {
 public:
  ProgramWatch(pid_t pid, std::string stderr_path);

  // Empty while all is well, else what went wrong.
  std::string Trouble() const;

 private:
  bool Running() const;
  std::string Written() const;

  pid_t pid_;
  std::string stderr_path_;
};

}  // namespace twipkit::xmonkey
