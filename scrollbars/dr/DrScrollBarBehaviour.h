#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "drawing/ArrowFan.h"
#include "drawing/BarRamp.h"
#include "drawing/PaintedSurface.h"
#include "host/pixels/Picture.h"
#include "host/values/Colour.h"
#include "host/values/Keys.h"
#include "host/values/Numeric.h"
#include "host/values/ScreenTypes.h"
#include "host/widgets/APi.h"
#include "host/widgets/Image.h"
#include "host/widgets/IntervalTimer.h"
#include "host/widgets/Label.h"
#include "host/widgets/PictureBox.h"
#include "host/widgets/Widget.h"
#include "host/widgets/Window.h"
#include "scrollbars/ScrollTrack.h"
#include "scrollbars/TrackDrag.h"
#include "scrollbars/dr/DrScrollBarTraits.h"

namespace twipkit {

// What both DR bars do, written once along the track of Bar's axis. Each bar's handlers
// and procedures call in here with the bar itself and, where the bars name them apart, its
// arrow boxes; the numbers along the track go to ScrollTrack, and every difference between
// the bars comes from DrScrollBarTraits.
template <typename Bar>
class DrScrollBarBehaviour {
  using Drag = TrackDrag<Bar, DrScrollBarTraits<Bar>>;
  using Traits = DrScrollBarTraits<Bar>;
  using Track = ScrollTrack;
  // The width of the bar's value, which its span and mapping take too.
  using ValueType = decltype(Bar::m_value);

 public:
  // 16-bit booleans as the bars keep them.
  static constexpr int16_t kTrue = -1;
  static constexpr int16_t kFalse = 0;

  // The design values of the children, set once at creation.
  static void SetUp(Bar& bar, PictureBox& decBox, PictureBox& incBox) {
    bar.BackColor(Traits::kBackColor);
    PaintedSurface::SetUp(bar.PictImg, kTrackColour);
    bar.LblSlider.Transparent(true);
    bar.LblSlider.Caption("");
    bar.ImgCurseur.Move(0.0f, 0.0f, 480.0f, 480.0f);
    bar.ImgCurseur.Stretch(false);
    bar.ImgCurseur.Picture(Traits::ThumbPicture());
    PaintedSurface::SetUp(decBox, SystemColour(system_colour::kWindow));
    PaintedSurface::SetUp(incBox, SystemColour(system_colour::kWindow));
    bar.Timer1.Interval(0);
    bar.Timer1.Enabled(true);
  }

  // The arrow's box is centred on the surface, by its outer size.
  static void Triangle(PictureBox& img, float width, float height, const std::string& fleche,
                       int16_t couleur) {
    img.ForeColor(QBColor(couleur));
    ArrowFan::Draw(img, img.Width() / 2.0f - width / 2.0f, img.Height() / 2.0f - height / 2.0f,
                   width, height, fleche, Traits::kArrowAxis);
  }

  static void Value(Bar& bar, int16_t vNewValue) {
    const float p = Track::ValuePosition(vNewValue, bar.m_scale, ThumbLength(bar));
    PressTrackAt(bar, Traits::kValueWriteMayKeepThumb ? button::kLeft : kCentreButton, p);
  }

  static void Resize(Bar& bar, PictureBox& decBox, PictureBox& incBox) {
    if constexpr (Traits::kAdoptsContainedPicture) AdoptContainedPicture(bar);
    PlaceArrowBoxes(bar, decBox, incBox);
    PlaceTrack(bar, decBox, incBox);
    bar.m_trackLength = TrackLength(bar);
    bar.m_thumbLength = ThumbLength(bar);
    bar.m_scale = Track::ScaleOf(bar.m_trackLength, bar.m_thumbLength);
    Traits::Along(bar.ImgCurseur, 0.0f);
    SizeThumbAcross(bar);
    PaintFaces(bar, decBox, incBox);
  }

  static float PointerOffset(const PictureBox& track, float o, float p) {
    return Track::PointerOffset(Traits::Length(track), o, p);
  }

  // The track press, for any button; kCentreButton centres the thumb even on it. A press
  // whose position along the track lies inside the thumb keeps the thumb where it is.
  static void PressTrack(Bar& bar, int16_t button, float x, float y) {
    const float p = Traits::AlongOf(x, y);
    const float offset = Traits::Along(bar.ImgCurseur);
    const bool keepsThumb = button != kCentreButton && Track::OnThumb(p, offset, ThumbLength(bar));
    const Track::Press press =
        Track::PressAt(p, offset, keepsThumb, TrackLength(bar), ThumbLength(bar));
    if (press.anchor) bar.m_anchor = *press.anchor;
    Traits::Along(bar.ImgCurseur, press.thumbOffset);
    Report(bar, ValueOf(bar, press));
  }

  // A move over the track: the primary button alone drags, no button ends a drag, any
  // other code (alone or together) neither continues nor ends one.
  static void MoveOnTrack(Bar& bar, int16_t button, float x, float y) {
    const float p = Traits::AlongOf(x, y);
    if (button == button::kNone) {
      Drag::End(bar);
      return;
    }
    if (button != button::kLeft) return;
    if (bar.m_dragging == kFalse) Drag::Begin(bar, p);
    bar.m_thumbMoved = kTrue;
    if (!Track::WithinDragWindow(p, Traits::Along(bar.ImgCurseur), ThumbLength(bar))) return;
    Traits::Along(bar.ImgCurseur, p - bar.m_anchor);
    Report(bar, MapOffset(bar, p - bar.m_anchor));
  }

  static void ReleaseOnTrack(Bar& bar, int16_t button) { Drag::Release(bar, button); }
  static void Terminate(Bar& bar) { Drag::End(bar); }

  // An arrow box held down: its flag set, the timer waiting the delay to repeat, its face
  // green, and one step at once.
  static void HoldArrowBox(Bar& bar, int16_t& pressed, PictureBox& box, const char* fleche) {
    pressed = kTrue;
    // A negative delay reaches the timer as it is; the host never ticks a timer whose
    // interval is not positive, so the press steps once, as with 0.
    bar.Timer1.Interval(bar.m_delayRep);
    bar.Timer1.Enabled(true);
    bar.Triangle(box, kArrowSize, kArrowSize, fleche, kArrowHeld);
    bar.StepThumb();
  }

  // Its timer keeps its interval until the next press sets it again.
  static void ReleaseArrowBox(Bar& bar, int16_t& pressed, PictureBox& box, const char* fleche) {
    pressed = kFalse;
    bar.Timer1.Enabled(false);
    bar.Triangle(box, kArrowSize, kArrowSize, fleche, kArrowAtRest);
  }

  // The first tick comes after the delay; from then on the timer ticks every millisecond.
  static void Tick(Bar& bar) {
    if constexpr (Traits::kStepsBeforeShortening) {
      bar.StepThumb();
      bar.Timer1.Interval(1);
    } else {
      bar.Timer1.Interval(1);
      bar.StepThumb();
    }
  }

  // After a drag the step starts from the thumb's centre; otherwise from where the last step
  // left its position. The decrement box wins if both are held.
  static void StepThumb(Bar& bar) {
    TakeCentreOfMovedThumb(bar);
    if (bar.m_decPressed != kFalse) {
      Step(bar, Track::Step::kDecrement);
    } else if (bar.m_incPressed != kFalse) {
      Step(bar, Track::Step::kIncrement);
    }
  }

  // The keys of the focused bar, each what a pointer action does (with Ctrl or Alt held, or
  // while the thumb is dragged, none does anything): Up or Left and Down or Right step as a
  // click on an arrow box does, Page Up and Page Down take a page of such steps, Home and
  // End press the track where its end zones begin, which gives Min or Max exactly.
  static void KeyDown(Bar& bar, Key key, int16_t shift) {
    if ((shift & (shift_state::kCtrl | shift_state::kAlt)) != 0 || Drag::InProgress(bar)) return;
    switch (key) {
      case Key::kUp:
      case Key::kLeft:
        Steps(bar, Track::Step::kDecrement, 1);
        break;
      case Key::kDown:
      case Key::kRight:
        Steps(bar, Track::Step::kIncrement, 1);
        break;
      case Key::kPageUp:
        Steps(bar, Track::Step::kDecrement, StepsPerPage(bar));
        break;
      case Key::kPageDown:
        Steps(bar, Track::Step::kIncrement, StepsPerPage(bar));
        break;
      case Key::kHome:
        PressTrackAt(bar, button::kLeft, Track::StartBoundary(ThumbLength(bar)));
        break;
      case Key::kEnd:
        PressTrackAt(bar, button::kLeft, Track::FarBoundary(TrackLength(bar), ThumbLength(bar)));
        break;
      default:
        break;
    }
  }

  // A click's step per notch, away from the user toward Min; none while the thumb is dragged.
  static bool WheelTurned(Bar& bar, int32_t notches) {
    if (Drag::InProgress(bar)) return true;
    Steps(bar, notches > 0 ? Track::Step::kDecrement : Track::Step::kIncrement,
          std::abs(int64_t{notches}));
    return true;
  }

  // For an owner that scrolls by whole values: the thumb is centred where target lies, as a
  // press there centres it, and the value becomes target (held within the bounds). The thumb
  // is then where the owner moved it, as a drag would have: the next arrow step starts
  // from its centre, not from where the last step left off. Nothing while the thumb is
  // dragged.
  static void ScrollTo(Bar& bar, int32_t target) {
    if (Drag::InProgress(bar)) return;
    PressTrackAt(
        bar, kCentreButton,
        Track::PositionOfValue(target, bar.m_min, bar.m_max, TrackLength(bar), ThumbLength(bar)));
    bar.m_thumbMoved = kTrue;
  }

 private:
  static constexpr int16_t kCentreButton = 255;
  static constexpr Colour kTrackColour = RGB(192, 192, 255);
  // Arrow boxes are this long along the bar, with a gap of kTrackGap before the track.
  static constexpr float kArrowBoxLength = 435.0f;
  static constexpr float kTrackGap = 15.0f;
  static constexpr float kArrowSize = 150.0f;
  // Palette indices of an arrow face at rest and while its box is held.
  static constexpr int16_t kArrowAtRest = 0;
  static constexpr int16_t kArrowHeld = 10;

  // T and L are read from the children whenever they are used: a Change handler may have
  // resized the bar since the last reading.
  static float TrackLength(const Bar& bar) { return Traits::Length(bar.PictImg); }
  static float ThumbLength(const Bar& bar) { return Traits::Length(bar.ImgCurseur); }

  static void AdoptContainedPicture(Bar& bar) {
    for (Widget* control : bar.ContainedControls()) {
      if (!control->Name().starts_with("Image")) continue;
      // Only an image or a surface has a picture to give; a match without one is passed
      // over and the thumb keeps what it shows.
      const Picture* picture = nullptr;
      if (const auto* image = dynamic_cast<const Image*>(control)) {
        picture = &image->Picture();
      } else if (const auto* surface = dynamic_cast<const PictureBox*>(control)) {
        picture = &surface->Picture();
      }
      if (picture != nullptr && !picture->Empty()) bar.ImgCurseur.Picture(*picture);
    }
  }

  static void PlaceArrowBoxes(Bar& bar, PictureBox& decBox, PictureBox& incBox) {
    const float breadth = Traits::Breadth(bar);
    Traits::Place(decBox, 0.0f, 0.0f, kArrowBoxLength, breadth);
    Traits::Place(incBox, Traits::Length(bar) - kArrowBoxLength, 0.0f, kArrowBoxLength, breadth);
  }

  static void PlaceTrack(Bar& bar, const PictureBox& decBox, const PictureBox& incBox) {
    const float length =
        TrackLengthFor(Traits::Length(bar), Traits::Length(incBox), Traits::Length(decBox));
    Traits::Place(bar.PictImg, Traits::Length(decBox) + kTrackGap, 0.0f, length,
                  Traits::Breadth(bar));
    // The pointer-catching label covers the whole track.
    bar.LblSlider.Move(0.0f, 0.0f, bar.PictImg.Width(), bar.PictImg.Height());
  }

  static float TrackLengthFor(float barLength, float incBoxLength, float decBoxLength) {
    const float between = barLength - incBoxLength - decBoxLength - 2.0f * kTrackGap;
    // A bar too short for both boxes gets a track as long as itself, under the increment box.
    return between > 0.0f ? between : barLength;
  }

  // The thumb's cross size is the track's scaled by thumb length per track length; when
  // that reaches the bar's breadth the thumb fills it, stretched, else it shows its
  // picture's own size, centred across the track.
  static void SizeThumbAcross(Bar& bar) {
    // Without a scale (a track or a thumb of length 0, as in a combo with no items yet) the
    // cross size has nothing to follow; the thumb keeps it until a Resize with a real track.
    if (bar.m_scale == 0.0f) return;
    Image& thumb = bar.ImgCurseur;
    Traits::Breadth(thumb, Traits::Breadth(bar.PictImg) / bar.m_scale);
    if (Traits::Breadth(thumb) >= Traits::Breadth(bar)) {
      thumb.Stretch(true);
      Traits::Across(thumb, 0.0f);
      Traits::Breadth(thumb, Traits::Breadth(bar));
    } else {
      thumb.Stretch(false);
      Traits::Across(thumb, Traits::Breadth(bar.PictImg) / 2.0f - Traits::Breadth(thumb) / 2.0f);
    }
  }

  static void PaintFaces(Bar& bar, PictureBox& decBox, PictureBox& incBox) {
    BarRamp::Fill(bar.m_drawingTool, bar.PictImg, Traits::kRampMode);
    BarRamp::Fill(bar.m_drawingTool, incBox, Traits::kRampMode);
    BarRamp::Fill(bar.m_drawingTool, decBox, Traits::kRampMode);
    bar.Triangle(decBox, kArrowSize, kArrowSize, "<", kArrowAtRest);
    bar.Triangle(incBox, kArrowSize, kArrowSize, ">", kArrowAtRest);
  }

  static ValueType MapOffset(const Bar& bar, float offset) {
    return Track::MapOffset<ValueType>(offset, TrackLength(bar), ThumbLength(bar), bar.m_min,
                                       bar.m_max);
  }

  static ValueType ValueOf(const Bar& bar, const Track::Press& press) {
    switch (press.zone) {
      case Track::Zone::kStart:
        return ValueType{bar.m_min};
      case Track::Zone::kFar:
        return ValueType{bar.m_max};
      case Track::Zone::kMiddle:
        break;
    }
    return MapOffset(bar, press.thumbOffset);
  }

  // Stores v, repaints the thumb and raises Change, only when v differs from the value.
  static void Report(Bar& bar, ValueType v) {
    if (v == bar.m_value) return;
    bar.m_value = v;
    bar.ImgCurseur.Refresh();
    bar.Change.Raise(bar.m_value);
  }

  // The handler is the track press, whoever presses: here at p along the track, 0 across.
  static void PressTrackAt(Bar& bar, int16_t button, float p) {
    int16_t pressed = button;
    int16_t shift = 0;
    float x = Traits::X(p, 0.0f);
    float y = Traits::Y(p, 0.0f);
    bar.LblSlider_MouseDown(pressed, shift, x, y);
  }

  static void TakeCentreOfMovedThumb(Bar& bar) {
    if (bar.m_thumbMoved == kFalse) return;
    bar.m_stepPos = Track::ThumbCentre(Traits::Along(bar.ImgCurseur), ThumbLength(bar));
    bar.m_thumbMoved = kFalse;
  }

  // A page is as many steps as make up the thumb's length, at least one.
  static int64_t StepsPerPage(const Bar& bar) {
    const double large = std::fabs(static_cast<double>(bar.m_large));
    return std::max<int64_t>(1, ToInt32(double{ThumbLength(bar)} / large));
  }

  // count clicks' steps. Once a step leaves the position unchanged (at an end, or with a
  // step of 0), every further one would press the same place again to no effect, so they
  // are left out: a page of a step of 0 is one step, not billions.
  static void Steps(Bar& bar, Track::Step step, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
      TakeCentreOfMovedThumb(bar);
      const float before = bar.m_stepPos;
      Step(bar, step);
      // The same float, NaN included.
      if (std::bit_cast<uint32_t>(bar.m_stepPos) == std::bit_cast<uint32_t>(before)) return;
    }
  }

  static void Step(Bar& bar, Track::Step step) {
    bar.m_stepPos = Track::StepFrom(step, bar.m_stepPos, static_cast<double>(bar.m_large),
                                    TrackLength(bar), ThumbLength(bar));
    PressTrackAt(bar, kCentreButton, bar.m_stepPos);
    bar.m_stepPos = Track::SnapAfterStep(step, bar.m_stepPos, TrackLength(bar), ThumbLength(bar));
  }
};

}  // namespace twipkit
