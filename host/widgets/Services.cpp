// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/Services.h"

#include <utility>

namespace twipkit {
namespace {

// Keeps the running toolkit's entry points in one function-local static set, which the getters
// read afresh on each call and Install swaps as a whole, handing back the previous set.
Services::Set& Current() {
  static Services::Set current;
  return current;
}

}  // namespace

TimerService* Services::Timers() { return Current().timers; }
EventLoop* Services::Events() { return Current().events; }
Desktop* Services::GetDesktop() { return Current().desktop; }

void Services::DoEvents() {
  if (EventLoop* events = Events()) events->DoEvents();
}

Services::Set Services::Install(Set set, const ToolkitKey&) {
  return std::exchange(Current(), set);
}

}  // namespace twipkit
