#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "host/widgets/Image.h"
#include "host/widgets/Label.h"
#include "scrollbars/plain/ControlHScrollBar.h"
#include "scrollbars/plain/ControlVScrollBar.h"
#include "tests/support/ScrollBarHarness.h"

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

struct Vertical : bartest::AlongY {
  using Bar = ControlVScrollBar;
  using ThumbWidget = Label;
  using ValueType = int16_t;
  static constexpr const char* kName = "ControlVScrollBar1";
  static constexpr const char* kDecBox = "PictHaut";
  static constexpr const char* kIncBox = "PictBas";
  static constexpr float kLength = 3210.0f;
  static constexpr float kBreadth = 690.0f;
  // Its track's client origin on the harness's screen.
  static constexpr ScreenPoint kTrackOrigin{100, 200};
};

struct Horizontal : bartest::AlongX {
  using Bar = ControlHScrollBar;
  using ThumbWidget = Image;
  using ValueType = int16_t;
  static constexpr const char* kName = "ControlHScrollBar1";
  static constexpr const char* kDecBox = "PictGauche";
  static constexpr const char* kIncBox = "PictDroite";
  static constexpr float kLength = 3870.0f;
  static constexpr float kBreadth = 1095.0f;
  static constexpr ScreenPoint kTrackOrigin{130, 170};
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

  // One arrow step as each bar takes it: the vertical bar steps on the press, the
  // horizontal one on the next tick of its timer, which runs only while Enabled.
  void StepOnce(const char* name) {
    if constexpr (Axis::kVertical) {
      this->ClickBox(name);
    } else {
      this->bar().Enabled(true);
      HoldBox(name, 1);
      this->bar().Enabled(false);
    }
  }

  // Holds an arrow box down for ms milliseconds of the virtual clock, then lets go.
  void HoldBox(const char* name, int64_t ms) {
    this->AimAt(this->Surface(name));
    this->env.Press(button::kLeft);
    this->env.Advance(ms);
    this->env.Release(button::kLeft);
  }
};

}  // namespace twipkit::plaintest
