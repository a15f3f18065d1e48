// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/headless/KeyStroke.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

TEST(KeyStrokeTest, NamesGiveKeysWithTheirModifiersAndSingleCharactersTheirText) {
  constexpr int16_t kShift = shift_state::kShift;
  constexpr int16_t kCtrl = shift_state::kCtrl;
  constexpr int16_t kAlt = shift_state::kAlt;
  // One expected parse per name. Modifiers combine as bits in shift, and text is filled only where
  // the name is a single character without modifiers, which then reports Key::kOther.
  struct Case {
    const char* name;
    Key key;
    int16_t shift;
    const char* text;
  } cases[] = {
      {"down", Key::kDown, 0, ""},          {"Alt+Down", Key::kDown, kAlt, ""},
      {"shift+tab", Key::kTab, kShift, ""}, {"ctrl+shift+end", Key::kEnd, kCtrl | kShift, ""},
      {"pageup", Key::kPageUp, 0, ""},      {"pagedown", Key::kPageDown, 0, ""},
      {"escape", Key::kEscape, 0, ""},      {"f4", Key::kF4, 0, ""},
      {"enter", Key::kEnter, 0, ""},        {"ctrl+v", Key::kV, kCtrl, ""},
      {"e", Key::kOther, 0, "e"},           {"+", Key::kOther, 0, "+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto stroke = KeyStroke::Parse(c.name);
    // Stops the test here, since the lines below dereference the optional.
    ASSERT_TRUE(stroke.has_value());
    EXPECT_EQ(stroke->key, c.key);
    EXPECT_EQ(stroke->shift, c.shift);
    EXPECT_EQ(stroke->text, c.text);
  }
  // Near misses of accepted names: nothing at all, a modifier with no key after it, a modifier
  // joined without its plus or placed after the key, and keys paired with a modifier they are not
  // known with, as "alt+v" beside the accepted "ctrl+v".
  for (const char* unknown : {"", "shift+", "alt+f5", "ctrlx", "down+alt", "alt+v"}) {
    EXPECT_FALSE(KeyStroke::Parse(unknown).has_value()) << unknown;
  }
}

TEST(KeyStrokeTest, AKeySequencePressesAndTypesInTurnAndRefusesUnknownNamesFirst) {
  struct Typing : Window {
    Typing() : Window("Typing"), box(Add<TextBox>("Box")) {
      Move(0, 0, 3000, 1500);
      box.Move(0, 0, 3000, 285);
    }
    TextBox& box;
  };
  HeadlessHost env;
  Typing& window = env.Open<Typing>();
  // Typing gives "abc", left puts the caret between b and c, and backspace removes the b.
  env.Keys("a b c left backspace");
  EXPECT_EQ(window.box.Text(), "ac");
  // The valid "d" comes first on purpose: pressed before the whole sequence was parsed, it would
  // leave "adc".
  EXPECT_THROW(env.Keys("d nosuchkey e"), std::invalid_argument);
  EXPECT_EQ(window.box.Text(), "ac") << "nothing of a sequence with an unknown name is pressed";
}

}  // namespace
}  // namespace twipkit
