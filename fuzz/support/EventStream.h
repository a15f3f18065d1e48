// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "twipkit/fuzz/support/FuzzBytes.h"
#include "twipkit/host/headless/HeadlessHost.h"

// A fuzzer's bytes read as input to a window: pointer moves, presses and releases anywhere
// (including far outside), clock steps, keys, text and turns of the wheel. Whatever arrives,
// the controls must not crash or hit undefined behaviour.
namespace twipkit::fuzz {

inline constexpr Key kStreamKeys[] = {
    Key::kBackspace, Key::kDelete, Key::kLeft,   Key::kRight,    Key::kUp,     Key::kDown,
    Key::kHome,      Key::kEnd,    Key::kEnter,  Key::kTab,      Key::kA,      Key::kC,
    Key::kX,         Key::kV,      Key::kPageUp, Key::kPageDown, Key::kEscape, Key::kF4};

// One event: its kind from one byte, its arguments from the bytes after it.
inline void StreamStep(HeadlessHost& env, const Window& window, FuzzBytes& bytes) {
  const int16_t buttons[] = {button::kLeft, button::kRight, button::kMiddle};
  switch (bytes.Next() % 8) {
    case 0:
      env.MoveToWindow(window, bytes.Next() * 3 - 100, bytes.Next() * 2 - 100);
      break;
    case 1:
      env.MoveBy(bytes.NextSigned16() % 300, bytes.NextSigned16() % 300);
      break;
    case 2:
      env.Press(buttons[bytes.Next() % 3]);
      break;
    case 3:
      env.Release(buttons[bytes.Next() % 3]);
      break;
    case 4:
      env.Advance(int64_t{bytes.Next()} * 4);
      break;
    case 5:
      env.Key(kStreamKeys[bytes.Next() % std::size(kStreamKeys)],
              static_cast<int16_t>(bytes.Next() % 8));
      break;
    case 6:
      env.Type(std::string(1, static_cast<char>(bytes.Next())));
      break;
    default:
      // Up to 128 notches either way, in parts of a notch as fine-grained wheels give them.
      env.Wheel(static_cast<float>(bytes.NextSigned16()) / 256.0f);
      break;
  }
}

// Up to 400 events, then the window is drawn.
inline void ReplayEventStream(HeadlessHost& env, Window& window, FuzzBytes& bytes) {
  for (int steps = 0; steps < 400 && !bytes.Empty(); ++steps) StreamStep(env, window, bytes);
  env.Render(window);
}

}  // namespace twipkit::fuzz
