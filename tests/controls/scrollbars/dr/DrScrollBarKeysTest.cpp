// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "twipkit/host/values/Keys.h"
#include "twipkit/tests/support/DrScrollBarHarness.h"
#include "twipkit/tests/support/ScrollBarKeys.h"

// The keys and the wheel on both DR bars against the pointer actions they stand for: the
// same sequence run once with the pointer and once with the keyboard and wheel leaves the
// same value, thumb and Change events after every action.
namespace twipkit {
namespace {

using bartest::Act;
using bartest::Action;
using drtest::DrBarHarness;
using drtest::Horizontal;
using drtest::Vertical;

// The demonstration window's settings for each bar, and the steps in a page: as many as
// make up the 480-twip thumb (480 / 172.67 = 2.78 and 480 / 78 = 6.15, rounded).
template <typename Axis>
struct DemoSettings;

template <>
struct DemoSettings<Vertical> {
  static constexpr float kMax = 258.0f;
  static constexpr float kMin = 0.0f;
  static constexpr float kLarge = 172.67442f;
  static constexpr int kStepsPerPage = 3;
  static constexpr Key kDecKey = Key::kUp;
  static constexpr Key kIncKey = Key::kDown;
};

template <>
struct DemoSettings<Horizontal> {
  static constexpr float kMax = 1000.0f;
  static constexpr float kMin = 100.0f;
  static constexpr float kLarge = 78.0f;
  static constexpr int kStepsPerPage = 6;
  static constexpr Key kDecKey = Key::kLeft;
  static constexpr Key kIncKey = Key::kRight;
};

template <typename Axis>
class DrScrollBarKeysTest : public ::testing::Test {
 protected:
  using Settings = DemoSettings<Axis>;
  using Harness = DrBarHarness<Axis>;

  static void Configure(Harness& h) {
    h.Configure(Settings::kMax, Settings::kMin, Settings::kLarge, 100);
  }
  static std::string State(Harness& h) { return bartest::BarState(h); }

  // The pointer: clicks on the arrow boxes, and presses on the track's end zones beside
  // the thumb (the sequences below keep the thumb away from the spot pressed).
  static void ByPointer(Harness& h, const Action& a) {
    const float trackLength = Axis::Length(h.Surface("PictImg"));
    switch (a.act) {
      case Act::kDec:
        return h.ClickBox(Axis::kDecBox);
      case Act::kInc:
        return h.ClickBox(Axis::kIncBox);
      case Act::kPageDec:
        for (int i = 0; i < Settings::kStepsPerPage; ++i) h.ClickBox(Axis::kDecBox);
        return;
      case Act::kPageInc:
        for (int i = 0; i < Settings::kStepsPerPage; ++i) h.ClickBox(Axis::kIncBox);
        return;
      case Act::kHome:
        h.PressTrack(100.0f);
        return h.env.Release();
      case Act::kEnd:
        h.PressTrack(trackLength - 100.0f);
        return h.env.Release();
      case Act::kWheelAway:
        for (int i = 0; i < a.notches; ++i) h.ClickBox(Axis::kDecBox);
        return;
      case Act::kWheelToward:
        for (int i = 0; i < a.notches; ++i) h.ClickBox(Axis::kIncBox);
        return;
    }
  }

  static void ByKeys(Harness& h, const Action& a) {
    bartest::ByKeys(h, a, Settings::kDecKey, Settings::kIncKey);
  }

  template <typename Drive>
  static std::vector<std::string> Run(const std::vector<Action>& actions, Drive drive) {
    return bartest::RunActions<Harness>(actions, Configure, drive);
  }
};

TYPED_TEST_SUITE(DrScrollBarKeysTest, drtest::Axes, drtest::AxisNames);

TYPED_TEST(DrScrollBarKeysTest, KeysAndTheWheelDoWhatTheirPointerActionsDo) {
  // Past the start zone, a page on, a step back, the far end; then the steps that resume
  // where stepping left off (the thumb jumps back, as after any press), Home, and the wheel
  // both ways, until the last page runs into the start of the track.
  const std::vector<Action> actions = {
      {Act::kInc},       {Act::kInc},
      {Act::kPageInc},   {Act::kDec},
      {Act::kEnd},       {Act::kDec},
      {Act::kDec},       {Act::kHome},
      {Act::kInc},       {Act::kWheelToward, 2},
      {Act::kWheelAway}, {Act::kPageDec},
      {Act::kPageDec},   {Act::kWheelToward, 40},
  };
  const auto byPointer = TestFixture::Run(actions, TestFixture::ByPointer);
  const auto byKeys = TestFixture::Run(actions, TestFixture::ByKeys);
  EXPECT_EQ(byKeys, byPointer);
}

TYPED_TEST(DrScrollBarKeysTest, EitherArrowPairStepsAndModifiedKeysDoNothing) {
  using Axis = TypeParam;
  const auto stepped = [](const std::vector<std::pair<Key, int16_t>>& keys) {
    DrBarHarness<Axis> h;
    TestFixture::Configure(h);
    for (const auto& [key, shift] : keys) h.env.Key(key, shift);
    return TestFixture::State(h);
  };
  const std::string twice = stepped({{Key::kDown, 0}, {Key::kDown, 0}});
  EXPECT_EQ(stepped({{Key::kRight, shift_state::kShift}, {Key::kRight, 0}}), twice);
  EXPECT_EQ(stepped({{Key::kDown, 0}, {Key::kDown, 0}, {Key::kDown, 0}, {Key::kUp, 0}}),
            stepped({{Key::kRight, 0}, {Key::kRight, 0}, {Key::kRight, 0}, {Key::kLeft, 0}}));
  for (const int16_t shift : {shift_state::kCtrl, shift_state::kAlt}) {
    EXPECT_EQ(stepped({{Key::kDown, 0},
                       {Key::kDown, 0},
                       {Key::kEnd, shift},
                       {Key::kPageDown, shift},
                       {Key::kRight, shift},
                       {Key::kHome, shift}}),
              twice)
        << "shift " << shift;
  }
}

// A key steps its own way while the pointer holds the other box down, and the held box
// goes on repeating afterwards.
TYPED_TEST(DrScrollBarKeysTest, AKeyStepsItsOwnWayWhileAnArrowBoxIsHeld) {
  using Axis = TypeParam;
  DrBarHarness<Axis> h;
  TestFixture::Configure(h);
  for (int i = 0; i < 3; ++i) h.ClickBox(Axis::kIncBox);
  h.AimAt(h.Surface(Axis::kIncBox));
  h.env.Press();
  const auto held = h.bar().Value();
  h.env.Key(TestFixture::Settings::kDecKey);
  EXPECT_LT(h.bar().Value(), held);
  h.env.Advance(2000);  // the held increment box repeats on to the end
  EXPECT_EQ(h.bar().Value(), static_cast<int16_t>(TestFixture::Settings::kMax));
  h.env.Release();
}

TYPED_TEST(DrScrollBarKeysTest, APageOfStepsOfNothingIsOneStep) {
  DrBarHarness<TypeParam> h;
  h.Configure(TestFixture::Settings::kMax, TestFixture::Settings::kMin, 0.0f, 100);
  h.env.Key(Key::kPageDown);  // returns: the position never moves
  h.env.Wheel(-1000000.0f);
  EXPECT_EQ(h.bar().Value(), h.bar().Min());
}

// The owner's way to a whole value: every value of the text box's bar (0 to 692 on a
// 1920-twip track) is reached exactly, where the Value writer's scale misses most.
TEST(DrScrollBarScrollToTest, EveryValueOfTheRangeIsReachedExactly) {
  DrBarHarness<Vertical> h(2820.0f, 285.0f);
  h.Configure(692.0f, 0.0f, 40.0f, 100);
  auto& bar = h.bar();
  for (int32_t v = 0; v <= 692; ++v) {
    bar.ScrollTo(v);
    ASSERT_EQ(bar.Value(), v);
  }
  bar.ScrollTo(900);
  EXPECT_EQ(bar.Value(), 692);
  bar.ScrollTo(-5);
  EXPECT_EQ(bar.Value(), 0);
  // Each value was new but the last: one Change apiece.
  EXPECT_EQ(h.changes().size(), 693u);
  // As a press there: the thumb is centred on the value's place.
  bar.ScrollTo(346);
  EXPECT_NEAR(h.ThumbOffset(), 346.0f * 1440.0f / 692.0f, 1e-3f);
  // And as after a drag, an arrow step goes on from there, 40 twips of track.
  h.ClickBox(Vertical::kIncBox);
  EXPECT_NEAR(h.ThumbOffset(), 346.0f * 1440.0f / 692.0f + 40.0f, 1e-3f);
}

}  // namespace
}  // namespace twipkit
