// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "twipkit/fuzz/support/FuzzBytes.h"
#include "twipkit/fuzz/support/MonkeyEvent.h"
#include "twipkit/host/headless/HeadlessHost.h"

// A fuzzer's bytes read as input to a window: pointer moves, presses and releases anywhere
// (including far outside), clock steps, keys, text and turns of the wheel. Whatever arrives,
// the controls must not crash or hit undefined behaviour.
namespace twipkit::fuzz {

// One event, read from the bytes and handed to the window.
inline void StreamStep(HeadlessHost& env, Window& window, FuzzBytes& bytes) {
  MonkeyEvent::Read(bytes).Apply(env, window);
}

// The events an input makes: up to 400.
inline std::vector<MonkeyEvent> StreamEvents(FuzzBytes& bytes) {
  std::vector<MonkeyEvent> events;
  while (events.size() < 400 && !bytes.Empty()) events.push_back(MonkeyEvent::Read(bytes));
  return events;
}

// The input's events, then the window is drawn.
inline void ReplayEventStream(HeadlessHost& env, Window& window, FuzzBytes& bytes) {
  for (const MonkeyEvent& event : StreamEvents(bytes)) event.Apply(env, window);
  env.Render(window);
}

}  // namespace twipkit::fuzz
