#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/headless/HeadlessHost.h"
#include "host/values/Colour.h"
#include "host/values/Keys.h"
#include "host/values/Numeric.h"
#include "host/widgets/APi.h"
#include "host/widgets/IntervalTimer.h"
#include "host/widgets/PictureBox.h"
#include "host/widgets/Window.h"

// Drives one scroll bar of either family through the headless host: a window holding the
// bar, pointer aims in twips along and across its track, arrow-box clicks and rendered
// pixels. An axis type names the bar and its parts and says which coordinate runs along
// the track (it derives from the bar's TrackAxis), so one scenario serves both bars of a
// family.
namespace twipkit::bartest {

// Names each typed case after its bar's axis.
struct AxisNames {
  template <typename Axis>
  static std::string GetName(int) {
    return Axis::kIsVertical ? "Vertical" : "Horizontal";
  }
};

// Where the bar sits in its window, and the screen that puts the window's client origin
// at (60, 162): a vertical bar's track then starts at screen (100, 200).
inline constexpr float kBarLeft = 600.0f;
inline constexpr float kBarTop = 120.0f;
inline constexpr int32_t kScreenWidth = 720;
inline constexpr int32_t kScreenHeight = 724;

struct Box {
  float left, top, width, height;
};

inline void ExpectGeometry(const Widget& widget, Box expected) {
  SCOPED_TRACE(widget.Name());
  EXPECT_FLOAT_EQ(widget.Left(), expected.left);
  EXPECT_FLOAT_EQ(widget.Top(), expected.top);
  EXPECT_FLOAT_EQ(widget.Width(), expected.width);
  EXPECT_FLOAT_EQ(widget.Height(), expected.height);
}

// A ramp of the bars read from its first line: the start colour exactly, each channel
// falling, and the last visible line one step short of RGB(23, 3, 134).
inline void ExpectRamp(const std::vector<Colour>& ramp) {
  ASSERT_GE(ramp.size(), 2u);
  EXPECT_EQ(ramp.front(), RGB(253, 253, 254));
  for (size_t i = 1; i < ramp.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      EXPECT_LE((ramp[i] >> shift) & 0xFF, (ramp[i - 1] >> shift) & 0xFF) << "line " << i;
    }
  }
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

  BarHarness(float along, float across)
      : env(kScreenWidth, kScreenHeight), window(env.Open<BarWindow<Axis>>(along, across)) {}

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

  void AimAt(const Widget& widget) {
    float x = 0.0f;
    float y = 0.0f;
    widget.ClientOriginInWindow(x, y);
    env.MoveToTwips(window, x + widget.Width() / 2.0f, y + widget.Height() / 2.0f);
  }
  void ClickBox(const char* name) {
    AimAt(Surface(name));
    env.Press(button::kLeft);
    env.Release(button::kLeft);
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

  // When each Change came while an arrow box was held, in ms from the press, and the
  // repeat timer's interval at that moment.
  struct HeldTiming {
    std::vector<int64_t> times;
    std::vector<int32_t> intervals;
  };
  HeldTiming HoldBox(const char* name, int64_t milliseconds) {
    auto timing = std::make_shared<HeldTiming>();
    const auto* timer = bar().template FindAs<IntervalTimer>(Axis::kTimer);
    const int64_t pressed = NowMs();
    bar().Change.Connect([this, timing, timer, pressed](typename Axis::ValueType&) {
      timing->times.push_back(NowMs() - pressed);
      timing->intervals.push_back(timer->Interval());
    });
    AimAt(Surface(name));
    env.Press(button::kLeft);
    env.Advance(milliseconds);
    env.Release(button::kLeft);
    return *timing;
  }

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

  ScreenRect Desktop() { return env.Platform().Desktop(); }
  ScreenRect Clip() { return env.Platform().Clip(); }

  HeadlessHost env;
  BarWindow<Axis>& window;
};

}  // namespace twipkit::bartest
