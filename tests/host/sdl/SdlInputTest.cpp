// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/host/sdl/SdlInput.h"

namespace twipkit {
namespace {

using namespace sdl_input;
// Short names for the host's modifier bits, which are joined with | where a case holds both keys
// down.
constexpr int16_t kShift = shift_state::kShift;
constexpr int16_t kCtrl = shift_state::kCtrl;

// The modifier decides only for letters: A without Ctrl, or V with Shift alone, is Key::kOther,
// while Ctrl+Shift+X is still Key::kX. So Ctrl is looked for as a bit, not as the whole state.
TEST(SdlInputTest, EditingKeysBecomeHostKeysAndLettersOnlyWithCtrl) {
  struct Case {
    SDL_Keycode code;
    int16_t shift;
    Key key;
  } cases[] = {
      {SDLK_BACKSPACE, 0, Key::kBackspace},
      {SDLK_DELETE, 0, Key::kDelete},
      {SDLK_LEFT, kShift, Key::kLeft},
      {SDLK_RIGHT, 0, Key::kRight},
      {SDLK_UP, 0, Key::kUp},
      {SDLK_DOWN, 0, Key::kDown},
      {SDLK_HOME, 0, Key::kHome},
      {SDLK_END, kShift, Key::kEnd},
      {SDLK_RETURN, 0, Key::kEnter},
      {SDLK_KP_ENTER, 0, Key::kEnter},
      {SDLK_TAB, kShift, Key::kTab},
      {SDLK_a, kCtrl, Key::kA},
      {SDLK_c, kCtrl, Key::kC},
      {SDLK_x, kCtrl | kShift, Key::kX},
      {SDLK_v, kCtrl, Key::kV},
      {SDLK_a, 0, Key::kOther},
      {SDLK_v, kShift, Key::kOther},
      {SDLK_F1, 0, Key::kOther},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyFromSdl(c.code, c.shift), c.key) << c.code;
}

TEST(SdlInputTest, ModifiersAndButtonsBecomeTheHostsCodes) {
  EXPECT_EQ(ShiftFromSdl(KMOD_NONE), 0);
  // Left and right keys share one host bit; this case takes the right Shift and the next one the
  // left.
  EXPECT_EQ(ShiftFromSdl(KMOD_RSHIFT), kShift);
  EXPECT_EQ(ShiftFromSdl(KMOD_LCTRL | KMOD_LSHIFT), kShift | kCtrl);
  // Num Lock and Caps Lock have no host bit and drop out, leaving Alt alone.
  EXPECT_EQ(ShiftFromSdl(KMOD_RALT | KMOD_NUM | KMOD_CAPS), shift_state::kAlt);
  EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_LEFT), button::kLeft);
  EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_RIGHT), button::kRight);
  EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_MIDDLE), button::kMiddle);
  // A side button has no host code and gives 0, the same as no button.
  EXPECT_EQ(ButtonFromSdl(SDL_BUTTON_X1), 0);
  EXPECT_EQ(ButtonsFromSdlMask(0), 0);
  EXPECT_EQ(ButtonsFromSdlMask(SDL_BUTTON_LMASK | SDL_BUTTON_RMASK),
            button::kLeft | button::kRight);
  // In a mask, a side button drops out without taking the middle button with it.
  EXPECT_EQ(ButtonsFromSdlMask(SDL_BUTTON_MMASK | SDL_BUTTON_X2MASK), button::kMiddle);
}

// Ctrl does not turn Escape into another key, nor Alt the down arrow. F5 beside F4 shows that
// function keys are not taken as a group.
TEST(SdlInputTest, PageKeysEscapeAndF4BecomeHostKeysWithAnyModifier) {
  const int16_t alt = shift_state::kAlt;
  struct Case {
    SDL_Keycode code;
    int16_t shift;
    Key key;
  } cases[] = {
      {SDLK_PAGEUP, 0, Key::kPageUp},     {SDLK_PAGEDOWN, kShift, Key::kPageDown},
      {SDLK_ESCAPE, 0, Key::kEscape},     {SDLK_F4, 0, Key::kF4},
      {SDLK_DOWN, alt, Key::kDown},       {SDLK_F5, 0, Key::kOther},
      {SDLK_ESCAPE, kCtrl, Key::kEscape},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyFromSdl(c.code, c.shift), c.key) << c.code;
}

TEST(SdlInputTest, WheelNotchesKeepTheirFractionsAndPointAwayFromTheUser) {
  SDL_MouseWheelEvent wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The whole-number field differs from the precise one on purpose: reading it would give 1 and
  // not 0.25.
  wheel.y = 1;
  wheel.preciseY = 0.25f;
  wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  EXPECT_EQ(WheelNotchesFromSdl(wheel), 0.25f);
  // With natural scrolling the desktop reports the other way round and says so.
  wheel.preciseY = -2.0f;
  // Flipped reverses the sign, so -2 becomes 2.
  wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_EQ(WheelNotchesFromSdl(wheel), 2.0f);
}

}  // namespace
}  // namespace twipkit
