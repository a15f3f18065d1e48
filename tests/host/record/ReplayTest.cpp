// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "twipkit/app/Form1.h"
#include "twipkit/app/Gallery.h"
#include "twipkit/host/record/FrameChecksum.h"
#include "twipkit/host/record/Replay.h"

namespace twipkit {
namespace {

// The demonstration window on a real display: the combo opened by its button, its fourth
// row picked, Tab and a typed x; every second frame carries its checksum.
const std::string kSample =
    std::string(TWIPKIT_TEST_DATA_DIR) + "/recordings/form1-combo-pick.twiprec";

std::string Bytes() {
  std::ifstream file(kSample, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The sample with its nth line starting with prefix replaced.
std::string Changed(const std::string& prefix, int nth, const std::string& replacement) {
  std::string bytes = Bytes();
  size_t at = 0;
  for (int found = 0; found <= nth; ++found) at = bytes.find("\n" + prefix, at + 1);
  const size_t end = bytes.find('\n', at + 1);
  bytes.replace(at + 1, end - at - 1, replacement);
  return bytes;
}

TEST(ReplayTest, TheRecordedSessionPlaysBackToTheSameFramesAndControls) {
  Replay replay(Recording::Load(kSample));
  Form1& form = replay.Open<Form1>();
  std::vector<int64_t> events;
  replay.OnEvent([&](int64_t event) { events.push_back(event); });
  const ReplayOutcome& outcome = replay.Run();
  EXPECT_TRUE(outcome.Matched()) << outcome.Describe();
  EXPECT_EQ(outcome.events, 10);
  EXPECT_EQ(outcome.checksums, 32);
  EXPECT_EQ(events, std::vector<int64_t>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // What the live window showed: the fourth item picked, its number in Text3 and the x
  // typed before it, where Tab left the caret.
  EXPECT_EQ(form.ControlCombo1.ListGetIndex(), 4);
  EXPECT_EQ(form.Text3.Text(), "x4");
  EXPECT_FALSE(form.Shown());
}

// Stopped after the pick's press, the panel's row is not yet written anywhere.
TEST(ReplayTest, RunStopsAfterTheEventAskedForWithTheControlsAsTheyWereThen) {
  Replay replay(Recording::Load(kSample));
  Form1& form = replay.Open<Form1>();
  const ReplayOutcome& outcome = replay.Run(5);
  EXPECT_TRUE(outcome.Matched()) << outcome.Describe();
  EXPECT_EQ(outcome.events, 5);
  EXPECT_EQ(form.Text3.Text(), "");
}

TEST(ReplayTest, AFrameThatDiffersIsNamedWithTheEventBeforeIt) {
  // The fourth checksum, on the eighth frame.
  const std::string changed = Changed("f 0 ", 3, "f 0 0123456789abcdef");
  Replay replay(Recording::Parse(changed));
  replay.Open<Form1>();
  const ReplayOutcome& outcome = replay.Run();
  ASSERT_TRUE(outcome.mismatch.has_value());
  EXPECT_EQ(outcome.mismatch->frame, 8);
  // The release on the drop button, which starts the panel's slide.
  EXPECT_EQ(outcome.mismatch->event, 4);
  EXPECT_TRUE(outcome.departure.empty()) << outcome.departure;
  EXPECT_NE(outcome.Describe().find("the frames part after event 4"), std::string::npos)
      << outcome.Describe();
}

// A replay that leaves its recording says where, answers on from what it last gave, and
// still ends its loop.
TEST(ReplayTest, AProgramThatDoesOtherThanTheRecordingSaysWhere) {
  struct Case {
    std::string name;
    std::string bytes;
    bool gallery;
    const char* says;
  };
  const std::string bytes = Bytes();
  // One more clock reading after the program has ended.
  const std::string longer = bytes.substr(0, bytes.rfind("end ")) + "t 0\nend " +
                             std::to_string(Recording::Parse(bytes).Calls().size() + 1) + "\n";
  const Case cases[] = {
      {"another window", bytes, true, "where the program asks for a window opening"},
      {"another name", Changed("n 0", 0, "n 0 570 324 Form2"), false,
       "the recording opens 'Form2', 570 x 324, where the program opens 'Form1', 570 x 324"},
      {"a call left out", Changed("c ", 0, "t 0"), false,
       "the recording has a clock reading where the program asks for the cursor's position"},
      {"a window that is not open", Changed("p 0", 0, "p 3 6975 1125 1 0"), false,
       "no window 3 is open"},
      {"a session that goes on", longer, false, "the program ended at line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replay replay(Recording::Parse(c.bytes));
    if (c.gallery) {
      replay.Open<Gallery>();
    } else {
      replay.Open<Form1>();
    }
    const ReplayOutcome& outcome = replay.Run();
    EXPECT_NE(outcome.departure.find(c.says), std::string::npos) << outcome.departure;
    EXPECT_FALSE(outcome.Matched());
  }
}

// A recording whose program never closed it plays as far as it goes.
TEST(ReplayTest, ACutRecordingPlaysUpToItsCut) {
  const std::string bytes = Bytes();
  const std::string cut = bytes.substr(0, bytes.find("\nk ") + 1);
  Replay replay(Recording::Parse(cut, true));
  Form1& form = replay.Open<Form1>();
  const ReplayOutcome& outcome = replay.Run();
  EXPECT_TRUE(outcome.Matched()) << outcome.Describe();
  EXPECT_EQ(outcome.events, 7);
  EXPECT_EQ(form.ControlCombo1.ListGetIndex(), 4);
}

}  // namespace
}  // namespace twipkit
