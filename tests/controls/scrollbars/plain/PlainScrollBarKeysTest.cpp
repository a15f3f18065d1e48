// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/host/values/Keys.h"
#include "twipkit/tests/support/PlainScrollBarHarness.h"
#include "twipkit/tests/support/ScrollBarKeys.h"

// The keys and the wheel on both plain bars against the pointer actions they stand for: the
// same sequence run once with the pointer and once with the keyboard and wheel leaves the
// same value, thumb and Change events after every action.
namespace twipkit {
namespace {

using bartest::Act;
using bartest::Action;
using plaintest::PlainBarHarness;

template <typename Axis>
class PlainScrollBarKeysTest : public ::testing::Test {
 protected:
  using Harness = PlainBarHarness<Axis>;

  static void Configure(Harness& h) { h.Configure(100, 0, 150); }
  static std::string State(Harness& h) { return bartest::BarState(h); }
  static float ThumbLength(Harness& h) { return Axis::Length(h.Thumb()); }

  // The pointer: arrow steps as each bar takes them, and presses on the track beside the
  // thumb where the keys press it (the sequence below keeps the thumb away from there).
  static void ByPointer(Harness& h, const Action& a) {
    const float length = ThumbLength(h);
    const float centre = h.ThumbOffset() + length / 2.0f;
    const auto press = [&h](float along) {
      h.PressTrack(along);
      h.env.Release();
    };
    switch (a.act) {
      case Act::kDec:
        return h.StepOnce(Axis::kDecBox);
      case Act::kInc:
        return h.StepOnce(Axis::kIncBox);
      case Act::kPageDec:
        return press(centre - length);
      case Act::kPageInc:
        return press(centre + length);
      case Act::kHome:
        return press(length / 2.0f);
      case Act::kEnd:
        return press(Axis::Length(h.Surface("PictImg")) - length / 2.0f);
      case Act::kWheelAway:
        for (int i = 0; i < a.notches; ++i) h.StepOnce(Axis::kDecBox);
        return;
      case Act::kWheelToward:
        for (int i = 0; i < a.notches; ++i) h.StepOnce(Axis::kIncBox);
        return;
    }
  }

  static void ByKeys(Harness& h, const Action& a) {
    bartest::ByKeys(h, a, Axis::kIsVertical ? Key::kUp : Key::kLeft,
                    Axis::kIsVertical ? Key::kDown : Key::kRight);
  }

  template <typename Drive>
  static std::vector<std::string> Run(const std::vector<Action>& actions, Drive drive) {
    return bartest::RunActions<Harness>(actions, Configure, drive);
  }
};

TYPED_TEST_SUITE(PlainScrollBarKeysTest, plaintest::Axes, plaintest::AxisNames);

// The keys need no Enabled: the horizontal bar, whose arrow boxes step only on its timer's
// ticks, steps on a key whether or not the timer runs.
TYPED_TEST(PlainScrollBarKeysTest, KeysAndTheWheelDoWhatTheirPointerActionsDo) {
  // Out of the start zone, a page on, a step back, the far end and a step and a page back
  // from there; Home, the wheel both ways, a page into the start zone, and the wheel on
  // past the far end, where every step still raises Change.
  const std::vector<Action> actions = {
      {Act::kInc},
      {Act::kInc},
      {Act::kPageInc},
      {Act::kDec},
      {Act::kEnd},
      {Act::kDec},
      {Act::kPageDec},
      {Act::kHome},
      {Act::kInc},
      {Act::kWheelToward, 2},
      {Act::kWheelAway},
      {Act::kPageDec},
      {Act::kWheelToward, 20},
  };
  const auto byPointer = TestFixture::Run(actions, TestFixture::ByPointer);
  const auto byKeys = TestFixture::Run(actions, TestFixture::ByKeys);
  EXPECT_EQ(byKeys, byPointer);
}

TYPED_TEST(PlainScrollBarKeysTest, ModifiedKeysDoNothing) {
  PlainBarHarness<TypeParam> h;
  TestFixture::Configure(h);
  h.env.Key(Key::kEnd);
  const std::string atEnd = TestFixture::State(h);
  for (const int16_t shift : {shift_state::kCtrl, shift_state::kAlt}) {
    for (const Key key : {Key::kUp, Key::kLeft, Key::kHome, Key::kPageUp}) {
      h.env.Key(key, shift);
      EXPECT_EQ(TestFixture::State(h), atEnd) << static_cast<int>(key) << "/" << shift;
    }
  }
}

}  // namespace
}  // namespace twipkit
