// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace twipkit {

// Keys the host's text editing and controls understand; typed characters arrive as text
// instead.
enum class Key : int32_t {
  kOther,
  kBackspace,
  kDelete,
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kEnter,
  kTab,
  kA,
  kC,
  kX,
  kV,
  kPageUp,
  kPageDown,
  kEscape,
  kF4,
};

// Shift state as pointer and key events carry it: 1 shift, 2 ctrl, 4 alt.
namespace shift_state {
inline constexpr int16_t kShift = 1;
inline constexpr int16_t kCtrl = 2;
inline constexpr int16_t kAlt = 4;
}  // namespace shift_state

// Pointer buttons as events carry them; a move carries the sum of those held.
namespace button {
inline constexpr int16_t kNone = 0;
inline constexpr int16_t kLeft = 1;
inline constexpr int16_t kRight = 2;
inline constexpr int16_t kMiddle = 4;
}  // namespace button

}  // namespace twipkit
