// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "twipkit/app/Form1.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/tools/snapshot/SnapshotScript.h"

namespace twipkit {
namespace {

using Kind = SnapshotScript::Kind;

// Each word becomes one action, in the order given. A press or release without a third field gets
// the left button, as the first word shows; "right" and "middle" have to be spelled out.
TEST(SnapshotScriptTest, ReadsEveryActionInOrder) {
  const auto script = SnapshotScript::Parse(
      {"press:546,290", "move:10.5,20", "wait:150", "release:0,0,right", "press:1,2,middle"});
  const auto& actions = script.Actions();
  // Fatal, because the lines below index the actions and must not run past the end of a shorter
  // list.
  ASSERT_EQ(actions.size(), 5u);
  EXPECT_EQ(actions[0].kind, Kind::kPress);
  EXPECT_EQ(actions[0].x, 546);
  EXPECT_EQ(actions[0].y, 290);
  EXPECT_EQ(actions[0].button, button::kLeft);
  EXPECT_EQ(actions[1].kind, Kind::kMove);
  // Positions keep their fraction. 10.5 is exact in binary, so comparing with == is sound.
  EXPECT_EQ(actions[1].x, 10.5);
  EXPECT_EQ(actions[2].kind, Kind::kWait);
  EXPECT_EQ(actions[2].milliseconds, 150);
  EXPECT_EQ(actions[3].button, button::kRight);
  EXPECT_EQ(actions[4].button, button::kMiddle);
}

TEST(SnapshotScriptTest, RejectsWhatItCannotReadNamingTheWord) {
  // Besides missing and surplus fields, these cover a button on a move, which takes none, 1e400,
  // which is too large for a double, and nan, which number parsers may accept although it is no
  // position.
  const std::vector<std::string> bad = {
      "click:1,2",     "press",     "press:",          "press:1",    "press:1,2,3",
      "move:1,2,left", "press:a,b", "press:1,2,thumb", "wait:-1",    "wait:1.5",
      "wait:60001",    "wait:",     "move:1e400,2",    "move:nan,2", "move:200000,0",
      "wait:5,5",      "--out"};
  for (const auto& word : bad) {
    try {
      // The good word in front means an error that named merely the first word would not pass the
      // check below.
      SnapshotScript::Parse({"move:1,1", word});
      ADD_FAILURE() << "accepted " << word;
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
    }
  }
}

TEST(SnapshotScriptTest, ReadsWheelTurnsAndKeys) {
  // The comma separates fields for the wheel, but after "key:" it is itself the key, so "key:,"
  // must not be split.
  const auto script = SnapshotScript::Parse(
      {"wheel:550,150,-2", "wheel:1,2,0.25", "key:alt+down", "key:e", "key:,", "key:PageDown"});
  const auto& actions = script.Actions();
  ASSERT_EQ(actions.size(), 6u);
  EXPECT_EQ(actions[0].kind, Kind::kWheel);
  EXPECT_EQ(actions[0].x, 550);
  EXPECT_EQ(actions[0].y, 150);
  EXPECT_EQ(actions[0].notches, -2.0f);
  EXPECT_EQ(actions[1].notches, 0.25f);
  EXPECT_EQ(actions[2].kind, Kind::kKey);
  EXPECT_EQ(actions[2].key.key, Key::kDown);
  EXPECT_EQ(actions[2].key.shift, shift_state::kAlt);
  EXPECT_EQ(actions[3].key.text, "e");
  EXPECT_EQ(actions[4].key.text, ",");
  EXPECT_EQ(actions[5].key.key, Key::kPageDown);
}

TEST(SnapshotScriptTest, RejectsBadWheelTurnsAndUnknownKeysNamingTheWord) {
  // A single character is a key's text, but a longer name must be a known one, so "key:e" is read
  // and "key:f5" is not. "keys:down" shows that the action's name must match whole.
  const std::vector<std::string> bad = {
      "wheel:1,2", "wheel:1,2,3,4", "wheel:1,2,x", "wheel:1,2,1001", "wheel:1,2,nan",
      "key:",      "key:f5",        "key:alt+",    "keys:down"};
  for (const auto& word : bad) {
    try {
      SnapshotScript::Parse({word});
      ADD_FAILURE() << "accepted " << word;
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
    }
  }
}

// Replayed on the demonstration window: the wheel over the vertical bar steps it as two
// clicks on its increment box do, and the keys reach the focused control.
TEST(SnapshotScriptTest, ReplaysWheelTurnsAndKeysOnTheWindow) {
  // Each call opens its own host and window, so the word lists compared below start from the same
  // state and cannot affect each other.
  const auto valuesAfter = [](const std::vector<std::string>& words) {
    HeadlessHost env;
    Form1& form = env.Open<Form1>();
    SnapshotScript::Parse(words).Replay(env, form);
    return std::vector<int32_t>{form.ControlVScrollBarDR1.Value(),
                                form.ControlHScrollBarDR1.Value()};
  };
  EXPECT_EQ(valuesAfter({"wheel:550,150,-2"}),
            valuesAfter({"press:550,290", "release:550,290", "press:550,290", "release:550,290"}));
  // Pins the values themselves: the comparison above would also hold if neither the wheel nor the
  // clicks moved anything.
  EXPECT_EQ(valuesAfter({"wheel:550,150,-2"}), (std::vector<int32_t>{14, 100}));
  // From the combo's text field to Text3, the scrolled text, its bar, then the vertical bar:
  // End takes it to Max. A page of the horizontal bar is six steps of 78, the first into the
  // start zone: 390 * 900 / 5595.
  EXPECT_EQ(valuesAfter(
                {"key:tab", "key:tab", "key:tab", "key:tab", "key:end", "key:tab", "key:pagedown"}),
            (std::vector<int32_t>{258, 163}));
}

}  // namespace
}  // namespace twipkit
