// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/APi.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"
#include "twipkit/tests/support/Geometry.h"

// Drives one scroll bar of either family through the headless host: a window holding the
// bar, pointer aims in twips along and across its track, arrow-box clicks and rendered
// pixels. An axis type names the bar and its parts, its sizes and widths, and says which
// coordinate runs along the track (it derives from the bar's TrackAxis), so one scenario
// serves every bar.
namespace twipkit::bartest {

using testing_support::Box;
using testing_support::ExpectGeometry;

// A bar's axis on a host at desktop scale 2: every scenario gives the same values, and the
// confinements come out as the device pixels of the logical ones.
template <typename Axis>
struct AtScale2 : Axis {
  using Unscaled = Axis;
  static constexpr const char* kScale = "2";
};

template <typename Axis>
concept Scaled = requires {
  typename Axis::Unscaled;
};

// The bar's own axis, whatever the host's scale.
template <typename Axis>
struct UnscaledOf {
  using Type = Axis;
};
template <Scaled Axis>
struct UnscaledOf<Axis> {
  using Type = typename Axis::Unscaled;
};
template <typename Axis>
using Unscaled = typename UnscaledOf<Axis>::Type;

// What the typed cases' names end with: the host's scale where it is not 1.
template <typename Axis>
std::string ScaleName() {
  if constexpr (Scaled<Axis>) {
    return std::string("AtScale") + Axis::kScale;
  } else {
    return "";
  }
}

template <typename Axis>
DeviceScale ScaleOf() {
  if constexpr (Scaled<Axis>) {
    return DeviceScale::Named(Axis::kScale).value();
  } else {
    return {};
  }
}

// Names each typed case after its bar's axis, and its family where both families run, and
// the host's scale where it is not 1.
struct AxisNames {
  template <typename Axis>
  static std::string GetName(int) {
    return std::string(Axis::kIsVertical ? "Vertical" : "Horizontal") + ScaleName<Axis>();
  }
};
struct BarNames {
  template <typename Axis>
  static std::string GetName(int) {
    return std::string(Axis::kIsVertical ? "Vertical" : "Horizontal") +
           (Axis::kIsDr ? "DR" : "Plain") + ScaleName<Axis>();
  }
};

// Where the bar sits in its window, and the screen that puts the window's client origin
// at (60, 162): a vertical bar's track then starts at screen (100, 200).
inline constexpr float kBarLeft = 600.0f;
inline constexpr float kBarTop = 120.0f;
inline constexpr int32_t kScreenWidth = 720;
inline constexpr int32_t kScreenHeight = 724;

// A widget's place in along-and-across terms: offset and extent along the track, then
// across it.
struct AxisBox {
  float along, across, length, breadth;
};

template <typename Axis>
void ExpectPlace(const Widget& widget, AxisBox expected) {
  SCOPED_TRACE(widget.Name());
  EXPECT_FLOAT_EQ(Axis::Along(widget), expected.along);
  EXPECT_FLOAT_EQ(Axis::Across(widget), expected.across);
  EXPECT_FLOAT_EQ(Axis::Length(widget), expected.length);
  EXPECT_FLOAT_EQ(Axis::Breadth(widget), expected.breadth);
}

// Every channel of each line at most that of the line before.
inline void ExpectFalling(const std::vector<Colour>& ramp) {
  for (size_t i = 1; i < ramp.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      EXPECT_LE((ramp[i] >> shift) & 0xFF, (ramp[i - 1] >> shift) & 0xFF) << "line " << i;
    }
  }
}

// A ramp of the bars read from its first line: the start colour exactly, each channel
// falling, and the last visible line one step short of RGB(23, 3, 134).
inline void ExpectRamp(const std::vector<Colour>& ramp) {
  ASSERT_GE(ramp.size(), 2u);
  EXPECT_EQ(ramp.front(), RGB(253, 253, 254));
  ExpectFalling(ramp);
  const double steps = static_cast<double>(ramp.size());
  const auto lastLevel = [steps](double start, double end) {
    return start + (end - start) * (steps - 1.0) / steps;
  };
  EXPECT_NEAR(ramp.back() & 0xFF, lastLevel(253, 23), 1);
  EXPECT_NEAR((ramp.back() >> 8) & 0xFF, lastLevel(253, 3), 1);
  EXPECT_NEAR((ramp.back() >> 16) & 0xFF, lastLevel(254, 134), 1);
}

// Puts a bar at its place in the test window, along and across sized.
template <typename Axis>
void PlaceBar(Widget& bar, float along, float across) {
  bar.Move(kBarLeft, kBarTop, Axis::X(along, across), Axis::Y(along, across));
}

// A 600 x 400 px window with one bar that records every Change it raises.
template <typename Axis>
class BarWindow : public Window {
 public:
  using Bar = typename Axis::Bar;
  using ValueType = typename Axis::ValueType;

  BarWindow(float along, float across) : Window("Bar"), bar(Add<Bar>(Axis::kName)) {
    Move(0, 0, 9000, 6000);
    PlaceBar<Axis>(bar, along, across);
    bar.Change.Connect([this](ValueType& value) { changes.push_back(value); });
  }

  Bar& bar;
  std::vector<ValueType> changes;
};

template <typename Axis>
class BarHarness {
 public:
  using Bar = typename Axis::Bar;
  using ThumbWidget = typename Axis::ThumbWidget;

  // At a scale the screen has as many device pixels as the logical screen needs, so the
  // window's client origin stays at logical (60, 162).
  BarHarness(float along, float across)
      : env(ScaleOf<Axis>().DeviceSize(kScreenWidth), ScaleOf<Axis>().DeviceSize(kScreenHeight),
            ScaleOf<Axis>()),
        window(env.Open<BarWindow<Axis>>(along, across)) {}

  Bar& bar() { return window.bar; }
  std::vector<typename Axis::ValueType>& changes() { return window.changes; }
  ThumbWidget& Thumb() { return *bar().template FindAs<ThumbWidget>("ImgCurseur"); }
  PictureBox& Surface(const std::string& name) { return *bar().template FindAs<PictureBox>(name); }
  float ThumbOffset() { return Axis::Along(Thumb()); }

  // Re-sizes the bar where it stands, which runs its Resize.
  void SizeBar(float along, float across = Axis::kBreadth) { PlaceBar<Axis>(bar(), along, across); }

  // Points at the track, `along` twips from its start and `across` twips from its side.
  void AimAtTrack(float along, float across) {
    float x = 0.0f;
    float y = 0.0f;
    Surface("PictImg").ClientOriginInWindow(x, y);
    env.MoveToTwips(window, x + Axis::X(along, across), y + Axis::Y(along, across));
  }
  void AimAtTrack(float along) { AimAtTrack(along, Axis::Breadth(Surface("PictImg")) / 2.0f); }
  void PressTrack(float along, int16_t button = button::kLeft) {
    AimAtTrack(along);
    env.Press(button);
  }

  // Moves the pointer along the track with the button held, in steps short enough for the
  // thumb to follow.
  void DragAlong(float from, float to) {
    float at = from;
    while (at != to) {
      at = at < to ? std::min(at + 300.0f, to) : std::max(at - 300.0f, to);
      AimAtTrack(at);
    }
  }

  void AimAt(const Widget& widget) {
    float x = 0.0f;
    float y = 0.0f;
    widget.ClientOriginInWindow(x, y);
    env.MoveToTwips(window, x + widget.Width() / 2.0f, y + widget.Height() / 2.0f);
  }
  void PressBox(const char* name) {
    AimAt(Surface(name));
    env.Press(button::kLeft);
  }
  void ClickBox(const char* name) {
    PressBox(name);
    env.Release(button::kLeft);
  }
  // Presses the box and holds it for milliseconds.
  void HoldBox(const char* name, int64_t milliseconds) {
    PressBox(name);
    env.Advance(milliseconds);
    env.Release(button::kLeft);
  }
  // One arrow step as each bar takes it: on the press, or where the arrow boxes step only
  // on the ticks of a timer that runs while Enabled, on the next tick.
  void StepOnce(const char* name) {
    if constexpr (Axis::kBoxStepsOnTicks) {
      bar().Enabled(true);
      HoldBox(name, 1);
      bar().Enabled(false);
    } else {
      ClickBox(name);
    }
  }

  // Raises a mouse event of one of the bar's parts as the host would deliver it, where no
  // pixel of the part shows to take the pointer.
  template <typename MouseEvent>
  static void Raise(MouseEvent& event, int16_t button, float x = 0.0f, float y = 0.0f) {
    int16_t shift = 0;
    event.Raise(button, shift, x, y);
  }

  // The rendered colour at along and across pixels from the widget's client origin.
  Colour PixelAlong(const Widget& widget, int32_t along, int32_t across) {
    return PixelAt(widget, static_cast<int32_t>(Axis::X(along, across)),
                   static_cast<int32_t>(Axis::Y(along, across)));
  }
  // The rendered colour at (dx, dy) pixels from the widget's client origin.
  Colour PixelAt(const Widget& widget, int32_t dx, int32_t dy) {
    return PixelIn(env.Render(window), widget, dx, dy);
  }
  // The same in a frame already rendered.
  static Colour PixelIn(const PixelBuffer& frame, const Widget& widget, int32_t dx, int32_t dy) {
    float x = 0.0f;
    float y = 0.0f;
    widget.ClientOriginInWindow(x, y);
    return PixelToColour(frame.Pixel(TwipsToPixels(x) + dx, TwipsToPixels(y) + dy));
  }

  int64_t NowMs() { return env.Platform().NowMicros() / 1000; }

  // Each Change from the moment RecordChanges is called: the clock, the thumb's offset, the
  // value and the interval of the bar's timer then.
  struct Seen {
    int64_t ms;
    float offset;
    int64_t value;
    int32_t interval;
  };
  void RecordChanges() {
    const auto* timer = bar().template FindAs<IntervalTimer>(Axis::kTimer);
    bar().Change.Connect([this, timer](typename Axis::ValueType& value) {
      seen.push_back({NowMs(), ThumbOffset(), value, timer->Interval()});
    });
  }
  std::vector<Seen> seen;

  // The track's pixels on the screen.
  ScreenRect TrackOnScreen() {
    ScreenPoint origin{0, 0};
    APi::ClientToScreen(Surface("PictImg").hWnd(), origin);
    const PictureBox& track = Surface("PictImg");
    return {origin.x, origin.y, origin.x + TwipsToPixels(track.Width()),
            origin.y + TwipsToPixels(track.Height())};
  }
  // Buttonless moves along the middle of the track, pixel by pixel from its start, until
  // the cursor is free; whether it ever was.
  bool FreeBySweepingTheTrack() {
    const ScreenRect track = TrackOnScreen();
    const ScreenPoint first{track.Left, track.Top};
    const ScreenPoint last{track.Right, track.Bottom};
    const int32_t across = (Axis::AcrossOf(first) + Axis::AcrossOf(last)) / 2;
    for (int32_t along = Axis::AlongOf(first); along < Axis::AlongOf(last) && Clip() != Desktop();
         ++along) {
      env.MoveTo(Axis::X(along, across), Axis::Y(along, across));
    }
    return Clip() == Desktop();
  }

  // The screen and the clip rectangle in device pixels, and a logical rectangle as the
  // device pixels that show it.
  ScreenRect Desktop() { return env.Platform().Desktop(); }
  ScreenRect Clip() { return env.Platform().Clip(); }
  ScreenRect OnDevice(const ScreenRect& logical) {
    return env.Platform().Scale().ToDevice(logical);
  }

  HeadlessHost env;
  BarWindow<Axis>& window;
};

}  // namespace twipkit::bartest
