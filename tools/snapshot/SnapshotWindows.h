// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

// The windows a snapshot can be taken of, by the names the program's --window takes: the
// demonstration window, the gallery, and a small window for each control alone.
class SnapshotWindows {
 public:
  struct Entry {
    std::string name;
    std::string shows;                   // one line for --help
    std::function<Window&(Host&)> open;  // makes the window on the host and opens it
  };

  // Every window, in the order --help lists them; the first is the default.
  static const std::vector<Entry>& All();
  // The window of that name, or nullptr.
  static const Entry* Find(const std::string& name);
  // The names, separated by commas, for a message.
  static std::string NameList();
};

}  // namespace twipkit
