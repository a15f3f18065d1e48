// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "twipkit/controls/scrollbars/TrackAxis.h"
#include "twipkit/controls/scrollbars/plain/ControlHScrollBar.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/tests/support/ScrollBarHarness.h"

// The scroll-bar harness for the plain bars. Each bar starts at the size its worked
// numbers use: the vertical one 690 x 3210 (a 2310-twip track, 46 pixels wide, and after
// its first Resize a 405-twip thumb), the horizontal one 3870 x 1095 (a 2970-twip track
// and a 480 x 480 thumb).
namespace twipkit::plaintest {

using bartest::AxisNames;
using bartest::Box;
using bartest::ExpectGeometry;
using bartest::ExpectRamp;
using bartest::kBarLeft;
using bartest::kBarTop;

struct Vertical : VerticalTrack {
  static constexpr bool kIsVertical = true;
  static constexpr bool kIsDr = false;
  static constexpr bool kBoxStepsOnTicks = false;
  using Bar = ControlVScrollBar;
  using ThumbWidget = Label;
  using ValueType = int16_t;
  using LargeType = int16_t;
  static constexpr const char* kName = "ControlVScrollBar1";
  static constexpr const char* kDecBox = "PictHaut";
  static constexpr const char* kIncBox = "PictBas";
  static constexpr const char* kTimer = "TimerRep";
  static constexpr float kLength = 3210.0f;
  static constexpr float kBreadth = 690.0f;
};

struct Horizontal : HorizontalTrack {
  static constexpr bool kIsVertical = false;
  static constexpr bool kIsDr = false;
  // Its arrow boxes step only on the ticks of its Timer1, which runs while Enabled.
  static constexpr bool kBoxStepsOnTicks = true;
  using Bar = ControlHScrollBar;
  using ThumbWidget = Image;
  using ValueType = int16_t;
  using LargeType = int16_t;
  static constexpr const char* kName = "ControlHScrollBar1";
  static constexpr const char* kDecBox = "PictGauche";
  static constexpr const char* kIncBox = "PictDroite";
  static constexpr const char* kTimer = "Timer1";
  static constexpr float kLength = 3870.0f;
  static constexpr float kBreadth = 1095.0f;
};

using Axes = ::testing::Types<Vertical, Horizontal>;

template <typename Axis>
class PlainBarHarness : public bartest::BarHarness<Axis> {
 public:
  explicit PlainBarHarness(float along = Axis::kLength, float across = Axis::kBreadth)
      : bartest::BarHarness<Axis>(along, across) {}

  // An owner's settings; the changes raised so far are forgotten.
  void Configure(float max, float min, int16_t large) {
    auto& bar = this->bar();
    bar.Min(min);
    bar.Max(max);
    bar.Large(large);
    this->changes().clear();
  }

  // Sizes the bar again across its track only: Resize runs with the track's length
  // unchanged.
  void ResizeAcross(float across) { this->SizeBar(Axis::Length(this->bar()), across); }
};

}  // namespace twipkit::plaintest
