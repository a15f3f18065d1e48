#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/headless/HeadlessHost.h"
#include "host/values/Colour.h"
#include "host/values/Keys.h"
#include "host/values/Numeric.h"
#include "host/widgets/APi.h"
#include "host/widgets/Image.h"
#include "host/widgets/IntervalTimer.h"
#include "host/widgets/PictureBox.h"
#include "host/widgets/Window.h"
#include "scrollbars/TrackAxis.h"
#include "scrollbars/dr/ControlHScrollBarDR.h"
#include "scrollbars/dr/ControlVScrollBarDR.h"

// Drives one DR scroll bar through the headless host: a window holding the bar, pointer
// aims in twips along and across its track, arrow-box clicks and rendered pixels. The axis
// types say which coordinate runs along the track, so one scenario serves both bars.
namespace twipkit::drtest {

struct Vertical : VerticalTrack {
  using Bar = ControlVScrollBarDR;
  using ValueType = int32_t;
  using LargeType = float;
  static constexpr const char* kName = "ControlVScrollBarDR1";
  static constexpr const char* kDecBox = "PictHaut";
  static constexpr const char* kIncBox = "PictBas";
  // The demonstration window's bar: 435 wide, 4455 long.
  static constexpr float kDemoLength = 4455.0f;
};

struct Horizontal : HorizontalTrack {
  using Bar = ControlHScrollBarDR;
  using ValueType = int16_t;
  using LargeType = int32_t;
  static constexpr const char* kName = "ControlHScrollBarDR1";
  static constexpr const char* kDecBox = "PictGauche";
  static constexpr const char* kIncBox = "PictDroite";
  // The demonstration window's bar: 6975 long, 435 high.
  static constexpr float kDemoLength = 6975.0f;
};

using Axes = ::testing::Types<Vertical, Horizontal>;

// Names each typed case after its bar's axis.
struct AxisNames {
  template <typename Axis>
  static std::string GetName(int) {
    return std::is_same_v<Axis, Vertical> ? "Vertical" : "Horizontal";
  }
};

// Where the bar sits in its window, and the screen that puts the window's client origin
// at (60, 162): the vertical bar's track then starts at screen (100, 200).
inline constexpr float kBarLeft = 600.0f;
inline constexpr float kBarTop = 120.0f;
inline constexpr float kBarBreadth = 435.0f;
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

// A ramp of the bars across a 29-pixel surface: the start colour exactly, each channel
// falling, and the last visible line one step short of RGB(23, 3, 134).
inline void ExpectRamp(const std::vector<Colour>& ramp) {
  ASSERT_EQ(ramp.size(), 29u);
  EXPECT_EQ(ramp.front(), RGB(253, 253, 254));
  for (size_t i = 1; i < ramp.size(); ++i) {
    for (const int shift : {0, 8, 16}) {
      EXPECT_LE((ramp[i] >> shift) & 0xFF, (ramp[i - 1] >> shift) & 0xFF) << "line " << i;
    }
  }
  EXPECT_NEAR(ramp.back() & 0xFF, 31, 1);
  EXPECT_NEAR((ramp.back() >> 8) & 0xFF, 12, 1);
  EXPECT_NEAR((ramp.back() >> 16) & 0xFF, 138, 1);
}

// Puts a bar at its place in the test window, along and across sized.
template <typename Axis>
void PlaceBar(Widget& bar, float along, float across) {
  bar.Move(kBarLeft, kBarTop, Axis::X(along, across), Axis::Y(along, across));
}

// A 600 x 400 px window with one bar that records every Change it raises.
template <typename Axis>
class DrBarWindow : public Window {
 public:
  using Bar = typename Axis::Bar;
  using ValueType = typename Axis::ValueType;

  DrBarWindow(float along, float across) : Window("DrBar"), bar(Add<Bar>(Axis::kName)) {
    Move(0, 0, 9000, 6000);
    PlaceBar<Axis>(bar, along, across);
    bar.Change.Connect([this](ValueType& value) { changes.push_back(value); });
  }

  Bar& bar;
  std::vector<ValueType> changes;
};

template <typename Axis>
class DrBarHarness {
 public:
  using Bar = typename Axis::Bar;

  explicit DrBarHarness(float along = Axis::kDemoLength, float across = kBarBreadth)
      : env(kScreenWidth, kScreenHeight), window(env.Open<DrBarWindow<Axis>>(along, across)) {}

  Bar& bar() { return window.bar; }
  std::vector<typename Axis::ValueType>& changes() { return window.changes; }
  Image& Thumb() { return *bar().template FindAs<Image>("ImgCurseur"); }
  PictureBox& Surface(const std::string& name) { return *bar().template FindAs<PictureBox>(name); }
  float ThumbOffset() { return Axis::Along(Thumb()); }

  // Re-sizes the bar where it stands, which runs its Resize.
  void SizeBar(float along, float across = kBarBreadth) { PlaceBar<Axis>(bar(), along, across); }

  // The demonstration window's settings for its bars, in the order it writes them.
  void Configure(float max, float min, float large, int16_t delayRep) {
    bar().Max(max);
    bar().Min(min);
    bar().Value(0);
    bar().Large(static_cast<typename Axis::LargeType>(large));
    bar().DelayRep(delayRep);
    changes().clear();
  }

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
    float x = 0.0f;
    float y = 0.0f;
    widget.ClientOriginInWindow(x, y);
    const PixelBuffer& frame = env.Render(window);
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
    const auto* timer = bar().template FindAs<IntervalTimer>("Timer1");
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
  DrBarWindow<Axis>& window;
};

}  // namespace twipkit::drtest
