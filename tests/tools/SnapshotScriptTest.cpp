#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/snapshot/SnapshotScript.h"

namespace twipkit {
namespace {

using Kind = SnapshotScript::Kind;

TEST(SnapshotScriptTest, ReadsEveryActionInOrder) {
  const auto script = SnapshotScript::Parse(
      {"press:546,290", "move:10.5,20", "wait:150", "release:0,0,right", "press:1,2,middle"});
  const auto& actions = script.Actions();
  ASSERT_EQ(actions.size(), 5u);
  EXPECT_EQ(actions[0].kind, Kind::kPress);
  EXPECT_EQ(actions[0].x, 546);
  EXPECT_EQ(actions[0].y, 290);
  EXPECT_EQ(actions[0].button, button::kLeft);
  EXPECT_EQ(actions[1].kind, Kind::kMove);
  EXPECT_EQ(actions[1].x, 10.5);
  EXPECT_EQ(actions[2].kind, Kind::kWait);
  EXPECT_EQ(actions[2].milliseconds, 150);
  EXPECT_EQ(actions[3].button, button::kRight);
  EXPECT_EQ(actions[4].button, button::kMiddle);
}

TEST(SnapshotScriptTest, RejectsWhatItCannotReadNamingTheWord) {
  const std::vector<std::string> bad = {
      "click:1,2",     "press",     "press:",          "press:1",    "press:1,2,3",
      "move:1,2,left", "press:a,b", "press:1,2,thumb", "wait:-1",    "wait:1.5",
      "wait:60001",    "wait:",     "move:1e400,2",    "move:nan,2", "move:200000,0",
      "wait:5,5",      "--out"};
  for (const auto& word : bad) {
    try {
      SnapshotScript::Parse({"move:1,1", word});
      ADD_FAILURE() << "accepted " << word;
    } catch (const ScriptError& error) {
      EXPECT_NE(std::string(error.what()).find(word), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace twipkit
