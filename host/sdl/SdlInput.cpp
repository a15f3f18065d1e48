// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/SdlInput.h"

#include <algorithm>
#include <array>
#include <utility>

namespace twipkit::sdl_input {
namespace {

// Turns SDL key codes, modifiers, mouse buttons and wheel events into the host's own values,
// without keeping any state. For a key press the platform calls ShiftFromSdl first and hands its
// result to KeyFromSdl, which searches the two tables below. Codes without a counterpart come out
// as kOther or kNone, which the platform's handlers filter out.
constexpr std::array<std::pair<SDL_Keycode, Key>, 16> kNamedKeys = {{
    {SDLK_BACKSPACE, Key::kBackspace},
    {SDLK_DELETE, Key::kDelete},
    {SDLK_LEFT, Key::kLeft},
    {SDLK_RIGHT, Key::kRight},
    {SDLK_UP, Key::kUp},
    {SDLK_DOWN, Key::kDown},
    {SDLK_HOME, Key::kHome},
    {SDLK_END, Key::kEnd},
    {SDLK_RETURN, Key::kEnter},
    {SDLK_KP_ENTER, Key::kEnter},
    {SDLK_RETURN2, Key::kEnter},
    {SDLK_TAB, Key::kTab},
    {SDLK_PAGEUP, Key::kPageUp},
    {SDLK_PAGEDOWN, Key::kPageDown},
    {SDLK_ESCAPE, Key::kEscape},
    {SDLK_F4, Key::kF4},
}};

constexpr std::array<std::pair<SDL_Keycode, Key>, 4> kCtrlLetters = {{
    {SDLK_a, Key::kA},
    {SDLK_c, Key::kC},
    {SDLK_x, Key::kX},
    {SDLK_v, Key::kV},
}};

template <size_t N>
Key Lookup(const std::array<std::pair<SDL_Keycode, Key>, N>& table, SDL_Keycode code) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [code](const auto& entry) { return entry.first == code; });
  // kOther doubles as "not in this table", which is what lets KeyFromSdl go on to the letters.
  return found == table.end() ? Key::kOther : found->second;
}

}  // namespace

Key KeyFromSdl(SDL_Keycode code, int16_t shift) {
  const Key named = Lookup(kNamedKeys, code);
  if (named != Key::kOther || (shift & shift_state::kCtrl) == 0) return named;
  return Lookup(kCtrlLetters, code);
}

int16_t ShiftFromSdl(Uint16 modifiers) {
  int16_t shift = 0;
  // KMOD_SHIFT covers the left and right keys, so either or both set the bit once.
  if ((modifiers & KMOD_SHIFT) != 0) shift |= shift_state::kShift;
  if ((modifiers & KMOD_CTRL) != 0) shift |= shift_state::kCtrl;
  if ((modifiers & KMOD_ALT) != 0) shift |= shift_state::kAlt;
  return shift;
}

int16_t ButtonFromSdl(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return button::kLeft;
    case SDL_BUTTON_RIGHT:
      return button::kRight;
    case SDL_BUTTON_MIDDLE:
      return button::kMiddle;
    default:
      return button::kNone;
  }
}

// The bits must be mapped one by one, as the orders differ: SDL's right button is mask 4 and the
// host's is 2, with middle the other way round.
int16_t ButtonsFromSdlMask(Uint32 mask) {
  int16_t buttons = button::kNone;
  if ((mask & SDL_BUTTON_LMASK) != 0) buttons |= button::kLeft;
  if ((mask & SDL_BUTTON_RMASK) != 0) buttons |= button::kRight;
  if ((mask & SDL_BUTTON_MMASK) != 0) buttons |= button::kMiddle;
  return buttons;
}

float WheelNotchesFromSdl(const SDL_MouseWheelEvent& wheel) {
  // A flipped event carries the opposite sign, so -0.5 becomes 0.5.
  return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.preciseY : wheel.preciseY;
}

}  // namespace twipkit::sdl_input
