// SPDX-License-Identifier: MIT
#pragma once

#include "twipkit/Export.h"
#include "twipkit/host/widgets/Desktop.h"
#include "twipkit/host/widgets/EventLoop.h"
#include "twipkit/host/widgets/TimerService.h"
#include "twipkit/host/widgets/ToolkitKey.h"

namespace twipkit {

// Where widgets and controls reach the running toolkit: each entry point is null while no
// toolkit runs, and callers do without it (a timer stays silent, the clipboard is empty).
class TWIPKIT_API Services {
 public:
  struct Set {
    TimerService* timers = nullptr;
    EventLoop* events = nullptr;
    Desktop* desktop = nullptr;
  };

  static TimerService* Timers();
  static EventLoop* Events();
  static Desktop* GetDesktop();

  // Processes pending events when a toolkit runs.
  static void DoEvents();

  // Makes set current; returns the set it replaces, for the runtime to put back.
  static Set Install(Set set, const ToolkitKey&);
};

}  // namespace twipkit
