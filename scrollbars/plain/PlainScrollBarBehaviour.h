#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "drawing/ArrowFan.h"
#include "drawing/BarRamp.h"
#include "drawing/PaintedSurface.h"
#include "host/values/Colour.h"
#include "host/values/Keys.h"
#include "host/values/ScreenTypes.h"
#include "host/widgets/APi.h"
#include "host/widgets/IntervalTimer.h"
#include "host/widgets/PictureBox.h"
#include "host/widgets/Widget.h"
#include "host/widgets/Window.h"
#include "scrollbars/ScrollTrack.h"
#include "scrollbars/TrackDrag.h"
#include "scrollbars/plain/PlainScrollBarTraits.h"

namespace twipkit {

// What both plain bars do, written once along the track of Bar's axis. Each bar's handlers
// and procedures call in here with the bar itself and, where the bars name them apart, its
// arrow boxes; the numbers along the track go to ScrollTrack, and every difference between
// the bars comes from PlainScrollBarTraits or from the bar's own SizeThumb (and the
// vertical bar's PaintFace).
template <typename Bar>
class PlainScrollBarBehaviour {
  using Drag = TrackDrag<Bar, PlainScrollBarTraits<Bar>>;
  using Traits = PlainScrollBarTraits<Bar>;
  using Track = ScrollTrack;

 public:
  // 16-bit booleans as the bars keep them.
  static constexpr int16_t kTrue = -1;
  static constexpr int16_t kFalse = 0;

  // The design values the two bars share, set once at creation.
  static void SetUp(Bar& bar, PictureBox& decBox, PictureBox& incBox, IntervalTimer& timer) {
    bar.BackColor(Traits::kBackColor);
    PaintedSurface::SetUp(bar.PictImg, kTrackColour);
    bar.LblSlider.Transparent(true);
    bar.LblSlider.Caption("");
    PaintedSurface::SetUp(decBox, SystemColour(system_colour::kWindow));
    PaintedSurface::SetUp(incBox, SystemColour(system_colour::kWindow));
    timer.Interval(0);
    timer.Enabled(true);
  }

  static void Triangle(PictureBox& img, float x, float y, float width, float height,
                       const std::string& fleche) {
    ArrowFan::Draw(img, x, y, width, height, fleche, Traits::kArrowAxis);
  }

  static void Value(Bar& bar, int16_t vNewValue) {
    const float p = Track::ValuePosition(vNewValue, bar.m_scale, ThumbLength(bar));
    PressTrackAt(bar, p);
  }

  // The timer ticks at 1 ms from now on, or stops; the pointer is not affected.
  static void Enabled(IntervalTimer& timer, bool vNewValue) {
    timer.Enabled(vNewValue);
    timer.Interval(1);
  }

  static void Resize(Bar& bar, PictureBox& decBox, PictureBox& incBox) {
    PlaceArrowBoxes(bar, decBox, incBox);
    PlaceTrack(bar, decBox, incBox);
    // L is taken before SizeThumb changes it: the vertical bar's design length at the first
    // Resize.
    bar.m_trackLength = TrackLength(bar);
    bar.m_thumbLength = ThumbLength(bar);
    bar.m_scale = Track::ScaleOf(bar.m_trackLength, bar.m_thumbLength);
    Traits::Along(bar.ImgCurseur, 0.0f);
    bar.SizeThumb();
    BarRamp::Fill(bar.m_drawingTool, bar.PictImg, Traits::kRampMode);
    BarRamp::Fill(bar.m_drawingTool, incBox, Traits::kRampMode);
    BarRamp::Fill(bar.m_drawingTool, decBox, Traits::kRampMode);
    if constexpr (Traits::kDrawsFace) bar.PaintFace(0.0f);
    DrawArrow(bar, decBox, "<");
    DrawArrow(bar, incBox, ">");
  }

  static float PointerOffset(float o, float p) { return Track::DirectPointerOffset(o, p); }

  // The track press, for any button: the thumb is centred on the pointer or sent to an end,
  // and Change is raised whatever the value.
  static void PressTrack(Bar& bar, float x, float y) {
    const float p = Traits::AlongOf(x, y);
    bar.m_stepPos = p;
    const Track::Press press = Track::CentredPressAt(p, TrackLength(bar), ThumbLength(bar));
    if (press.anchor) bar.m_anchor = *press.anchor;
    MoveThumb(bar, press.thumbOffset);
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
    bar.m_stepPos = p;
    if (bar.m_dragging == kFalse) Drag::Begin(bar, p);
    if (!Track::WithinDragWindow(p, Traits::Along(bar.ImgCurseur), ThumbLength(bar))) return;
    const float offset = p - bar.m_anchor;
    MoveThumb(bar, offset);
    Report(bar, Track::MapOffset<int16_t>(offset, TrackLength(bar), ThumbLength(bar), bar.m_min,
                                          bar.m_max));
  }

  static void ReleaseOnTrack(Bar& bar, int16_t button) { Drag::Release(bar, button); }
  static void Terminate(Bar& bar) { Drag::End(bar); }

  // One arrow step: the position moves by Large unless it lies past the boundary it heads
  // for, the track is pressed there, and a position left beyond the other boundary is
  // pulled back to it. The decrement box wins if both are held.
  static void Step(Bar& bar) {
    if (bar.m_decPressed != kFalse) {
      StepToward(bar, Track::Step::kDecrement);
    } else if (bar.m_incPressed != kFalse) {
      StepToward(bar, Track::Step::kIncrement);
    }
  }

  // The keys of the focused bar, each what a pointer action does (with Ctrl or Alt held, or
  // while the thumb is dragged, none does anything): Up or Left and Down or Right take one
  // arrow step, whether or not the bar's timer runs; Page Up and Page Down press the track a
  // thumb's length before or after the thumb's centre, which moves the thumb by its length;
  // Home and End press the track where its end zones begin, which gives Min or Max exactly
  // and leaves the stepping position on the thumb's centre there.
  static void KeyDown(Bar& bar, Key key, int16_t shift) {
    if ((shift & (shift_state::kCtrl | shift_state::kAlt)) != 0 || Drag::InProgress(bar)) return;
    switch (key) {
      case Key::kUp:
      case Key::kLeft:
        StepToward(bar, Track::Step::kDecrement);
        break;
      case Key::kDown:
      case Key::kRight:
        StepToward(bar, Track::Step::kIncrement);
        break;
      case Key::kPageUp:
        PressTrackAt(bar, ThumbCentre(bar) - ThumbLength(bar));
        break;
      case Key::kPageDown:
        PressTrackAt(bar, ThumbCentre(bar) + ThumbLength(bar));
        break;
      case Key::kHome:
        PressTrackAt(bar, Track::StartBoundary(ThumbLength(bar)));
        break;
      case Key::kEnd:
        PressTrackAt(bar, Track::FarBoundary(TrackLength(bar), ThumbLength(bar)));
        break;
      default:
        break;
    }
  }

  // An arrow step per notch, away from the user toward Min, each raising Change as a step
  // does; none while the thumb is dragged.
  static bool WheelTurned(Bar& bar, int32_t notches) {
    if (Drag::InProgress(bar)) return true;
    const Track::Step step = notches > 0 ? Track::Step::kDecrement : Track::Step::kIncrement;
    for (int64_t i = std::abs(int64_t{notches}); i > 0; --i) StepToward(bar, step);
    return true;
  }

 private:
  static constexpr Colour kTrackColour = RGB(192, 192, 255);
  // Arrow boxes are this long along the bar, with a gap of kTrackGap before the track.
  static constexpr float kArrowBoxLength = 435.0f;
  static constexpr float kTrackGap = 15.0f;
  // An arrow's box: kArrowSize square, kArrowInset from the start of its box along the bar,
  // centred across it.
  static constexpr float kArrowSize = 240.0f;
  static constexpr float kArrowInset = 90.0f;
  static constexpr int16_t kArrowColour = 0;  // palette black

  // T and L are read from the children whenever they are used: a Change handler may have
  // resized the bar since the last reading.
  static float TrackLength(const Bar& bar) { return Traits::Length(bar.PictImg); }
  static float ThumbLength(const Bar& bar) { return Traits::Length(bar.ImgCurseur); }

  static float ThumbCentre(const Bar& bar) {
    return Track::ThumbCentre(Traits::Along(bar.ImgCurseur), ThumbLength(bar));
  }

  static void PlaceArrowBoxes(Bar& bar, PictureBox& decBox, PictureBox& incBox) {
    const float breadth = Traits::Breadth(bar);
    Traits::Place(decBox, 0.0f, 0.0f, kArrowBoxLength, breadth);
    Traits::Place(incBox, Traits::Length(bar) - kArrowBoxLength, 0.0f, kArrowBoxLength, breadth);
  }

  // Between the boxes, whatever is left; a bar shorter than both boxes and their gaps gets
  // a track of negative length, as its owner asked.
  static void PlaceTrack(Bar& bar, const PictureBox& decBox, const PictureBox& incBox) {
    const float length =
        Traits::Length(bar) - Traits::Length(incBox) - Traits::Length(decBox) - 2.0f * kTrackGap;
    Traits::Place(bar.PictImg, Traits::Length(decBox) + kTrackGap, 0.0f, length,
                  Traits::Breadth(bar));
    // The pointer-catching label covers the whole track.
    bar.LblSlider.Move(0.0f, 0.0f, bar.PictImg.Width(), bar.PictImg.Height());
  }

  static void DrawArrow(Bar& bar, PictureBox& box, const std::string& fleche) {
    const float across = Traits::Breadth(box) / 2.0f - kArrowSize / 2.0f;
    const float x = Traits::X(kArrowInset, across);
    const float y = Traits::Y(kArrowInset, across);
    if constexpr (Traits::kArrowsInPaletteColour) {
      bar.Triangle(box, x, y, kArrowSize, kArrowSize, fleche, kArrowColour);
    } else {
      bar.Triangle(box, x, y, kArrowSize, kArrowSize, fleche);
    }
  }

  static void MoveThumb(Bar& bar, float offset) {
    Traits::Along(bar.ImgCurseur, offset);
    if constexpr (Traits::kDrawsFace) {
      // The whole ramp wipes the face drawn before, so only one face is ever seen.
      BarRamp::Fill(bar.m_drawingTool, bar.PictImg, Traits::kRampMode);
      bar.PaintFace(offset);
    }
  }

  static int16_t ValueOf(const Bar& bar, const Track::Press& press) {
    switch (press.zone) {
      case Track::Zone::kStart:
        return bar.m_min;
      case Track::Zone::kFar:
        return bar.m_max;
      case Track::Zone::kMiddle:
        break;
    }
    return Track::OffsetValue<int16_t>(press.thumbOffset, TrackLength(bar), ThumbLength(bar),
                                       bar.m_min, bar.m_max);
  }

  // Stores v, refreshes the thumb and raises Change, also when v is the value already held.
  static void Report(Bar& bar, int16_t v) {
    bar.m_value = v;
    bar.ImgCurseur.Refresh();
    bar.Change.Raise(bar.m_value);
  }

  // The handler is the track press, whoever presses: the primary button, no shift keys and
  // 0 across the track.
  static void PressTrackAt(Bar& bar, float p) {
    int16_t button = button::kLeft;
    int16_t shift = 0;
    float x = Traits::X(p, 0.0f);
    float y = Traits::Y(p, 0.0f);
    bar.LblSlider_MouseDown(button, shift, x, y);
  }

  static void StepToward(Bar& bar, Track::Step step) {
    bar.m_stepPos = Track::StepFrom(step, bar.m_stepPos, static_cast<double>(bar.m_large),
                                    TrackLength(bar), ThumbLength(bar));
    PressTrackAt(bar, bar.m_stepPos);
    bar.m_stepPos = Track::SnapAfterStep(step, bar.m_stepPos, TrackLength(bar), ThumbLength(bar));
  }
};

}  // namespace twipkit
