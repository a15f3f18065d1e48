// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <ostream>
#include <string>

namespace twipkit::xmonkey {

// The last actions, one line each with its steps, to print when something fails.
class MonkeyTrace {
 public:
  explicit MonkeyTrace(std::size_t kept);

  void Begin(long action, double seconds, const std::string& name);
  void Step(const std::string& step);
  void Print(std::ostream& out) const;

 private:
  std::size_t kept_;
  std::deque<std::string> lines_;
};

}  // namespace twipkit::xmonkey
