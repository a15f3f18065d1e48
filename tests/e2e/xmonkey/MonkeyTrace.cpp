// SPDX-License-Identifier: MIT
#include "MonkeyTrace.h"

#include <cstdio>

namespace twipkit::xmonkey {

// Keeps a bounded queue of lines: Begin opens one and drops the oldest beyond kept_, Step extends
// the newest, or does nothing before the first Begin, and Print writes them oldest first.
MonkeyTrace::MonkeyTrace(std::size_t kept) : kept_(kept) {}

void MonkeyTrace::Begin(long action, double seconds, const std::string& name) {
  char head[64];
  std::snprintf(head, sizeof head, "%7ld %8.3fs ", action, seconds);
  lines_.push_back(head + name + ":");
  if (lines_.size() > kept_) lines_.pop_front();
}

void MonkeyTrace::Step(const std::string& step) {
  if (!lines_.empty()) lines_.back() += " " + step + ";";
}

void MonkeyTrace::Print(std::ostream& out) const {
  for (const std::string& line : lines_) out << line << '\n';
}

}  // namespace twipkit::xmonkey
