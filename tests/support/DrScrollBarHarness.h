// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "twipkit/controls/scrollbars/TrackAxis.h"
#include "twipkit/controls/scrollbars/dr/ControlHScrollBarDR.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/tests/support/ScrollBarHarness.h"

// The scroll-bar harness for the DR bars, with the demonstration window's settings.
namespace twipkit::drtest {

using bartest::AxisNames;
using bartest::Box;
using bartest::ExpectGeometry;
using bartest::ExpectRamp;
using bartest::kBarLeft;
using bartest::kBarTop;
using bartest::kScreenHeight;
using bartest::kScreenWidth;
using bartest::PlaceBar;

// In twips; at 15 to the pixel, 435 is 29 pixels. Both axes and the harness's default share it.
inline constexpr float kBarBreadth = 435.0f;

// Value and large-change types differ from the horizontal bar's, so shared scenarios must take
// them from the axis.
struct Vertical : VerticalTrack {
  static constexpr bool kIsVertical = true;
  static constexpr bool kIsDr = true;
  // Makes StepOnce click the arrow box once, without enabling the bar or advancing the clock.
  static constexpr bool kBoxStepsOnTicks = false;
  using Bar = ControlVScrollBarDR;
  using ThumbWidget = Image;
  using ValueType = int32_t;
  using LargeType = float;
  static constexpr const char* kName = "ControlVScrollBarDR1";
  // Box names go to Surface, which dereferences the lookup's result, so they must match the names
  // of the bar's own parts.
  static constexpr const char* kDecBox = "PictHaut";
  static constexpr const char* kIncBox = "PictBas";
  // RecordChanges finds this timer by name and reads its interval at each Change.
  static constexpr const char* kTimer = "Timer1";
  // The demonstration window's bar: 435 wide, 4455 long.
  static constexpr float kLength = 4455.0f;
  static constexpr float kBreadth = kBarBreadth;
};

// At left 600 the bar ends at 7575 twips, inside the 9000-twip window.
struct Horizontal : HorizontalTrack {
  static constexpr bool kIsVertical = false;
  static constexpr bool kIsDr = true;
  static constexpr bool kBoxStepsOnTicks = false;
  using Bar = ControlHScrollBarDR;
  using ThumbWidget = Image;
  using ValueType = int16_t;
  using LargeType = int32_t;
  static constexpr const char* kName = "ControlHScrollBarDR1";
  static constexpr const char* kDecBox = "PictGauche";
  static constexpr const char* kIncBox = "PictDroite";
  static constexpr const char* kTimer = "Timer1";
  // The demonstration window's bar: 6975 long, 435 high.
  static constexpr float kLength = 6975.0f;
  static constexpr float kBreadth = kBarBreadth;
};

using Axes = ::testing::Types<Vertical, Horizontal>;

template <typename Axis>
using DrBarWindow = bartest::BarWindow<Axis>;

template <typename Axis>
class DrBarHarness : public bartest::BarHarness<Axis> {
 public:
  // Sizes are given along and across the track; PlaceBar turns them into width and height, so one
  // call serves both axes.
  explicit DrBarHarness(float along = Axis::kLength, float across = kBarBreadth)
      : bartest::BarHarness<Axis>(along, across) {}

  // The demonstration window's settings for its bars, in the order it writes them.
  void Configure(float max, float min, float large, int16_t delayRep) {
    auto& bar = this->bar();
    bar.Max(max);
    bar.Min(min);
    bar.Value(0);
    // The cast drops a fraction where LargeType is integral: 2.5 stays 2.5 on the vertical bar but
    // becomes 2 on the horizontal one.
    bar.Large(static_cast<typename Axis::LargeType>(large));
    bar.DelayRep(delayRep);
    // Drops any changes recorded during setup, so a scenario counts only its own.
    this->changes().clear();
  }
};

}  // namespace twipkit::drtest
