// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <type_traits>

#include "twipkit/controls/scrollbars/ScrollBarState.h"
#include "twipkit/controls/scrollbars/ScrollBarTraits.h"
#include "twipkit/controls/scrollbars/ScrollTrack.h"
#include "twipkit/controls/scrollbars/TrackDrag.h"
#include "twipkit/drawing/ArrowFan.h"
#include "twipkit/drawing/BarRamp.h"
#include "twipkit/drawing/PaintedSurface.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/host/widgets/APi.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

// What every scroll bar does, written once along the track of Bar's axis. Each bar's
// handlers, procedures and properties call in here with the bar itself and, where the bars
// name them apart, its arrow boxes and its timer; the numbers along the track go to
// ScrollTrack, the cursor's side of a drag to TrackDrag, and every difference between the
// bars comes from the bar's entry in ScrollBarTraits.
template <typename Bar>
class ScrollBarBehaviour {
  using Traits = ScrollBarTraits<Bar>;
  using Drag = TrackDrag<Traits>;
  using Track = ScrollTrack;
  using State = typename Traits::State;
  // The width of the bar's value, which its span and mapping take too.
  using ValueType = decltype(State::m_value);

 public:
  // The design values of the children, set once at creation.
  static void SetUp(Bar& bar, PictureBox& decBox, PictureBox& incBox, IntervalTimer& timer) {
    static_assert(std::is_base_of_v<State, Bar>, "a bar keeps the state its entry names");
    bar.BackColor(Traits::kBackColor);
    PaintedSurface::SetUp(bar.PictImg, kTrackColour);
    bar.LblSlider.Transparent(true);
    bar.LblSlider.Caption("");
    PaintedSurface::SetUp(decBox, SystemColour(system_colour::kWindow));
    PaintedSurface::SetUp(incBox, SystemColour(system_colour::kWindow));
    timer.Interval(0);
    timer.Enabled(true);
    // An enabled timer with no box held ticks in vain: the process need not wake for it.
    timer.IdleWhile([&bar, &timer] { return TickChangesNothing(bar, timer); });
    SetUpThumb(bar);
  }

  static void Initialize(Bar& bar) { Drag::SaveClip(StateOf(bar)); }
  // An unloaded bar in the middle of a drag gives the cursor back: nothing else could.
  static void Terminate(Bar& bar) { Drag::End(StateOf(bar)); }

  // An arrow in the box of width x height at (x, y), in palette colour couleur first.
  static void Triangle(PictureBox& img, float x, float y, float width, float height,
                       const std::string& fleche, int16_t couleur) {
    img.ForeColor(QBColor(couleur));
    Triangle(img, x, y, width, height, fleche);
  }
  // The same in the box's own foreground colour.
  static void Triangle(PictureBox& img, float x, float y, float width, float height,
                       const std::string& fleche) {
    ArrowFan::Draw(img, x, y, width, height, fleche, Traits::kArrowAxis);
  }
  // The same with the box of width x height centred on img.
  static void CentredTriangle(PictureBox& img, float width, float height, const std::string& fleche,
                              int16_t couleur) {
    Triangle(img, img.Width() / 2.0f - width / 2.0f, img.Height() / 2.0f - height / 2.0f, width,
             height, fleche, couleur);
  }

  // The value, saturated to 16 bits where it is wider.
  static int16_t Value(const Bar& bar) { return NarrowToInt16(bar.m_value); }
  // Presses the track where v lies by the scale of the last Resize.
  static void Value(Bar& bar, int16_t v) {
    const float p = Track::ValuePosition(v, bar.m_scale, ThumbLength(bar));
    PressTrackAt(bar, Traits::kValueWriteKeepsThumb ? OnThumb::kAsThePointer : OnThumb::kCentre, p);
  }
  // Bounds beyond their width (or NaN) saturate rather than wrap.
  static void Max(Bar& bar, float v) { bar.m_max = SaturateTo<ValueType>(RoundHalfEven(v)); }
  static void Min(Bar& bar, float v) { bar.m_min = ToInt16(v); }

  // The timer ticks at 1 ms from now on, or stops; the pointer is not affected.
  static void Enabled(IntervalTimer& timer, bool vNewValue) {
    timer.Enabled(vNewValue);
    timer.Interval(kRepeatMs);
  }

  static void Resize(Bar& bar, PictureBox& decBox, PictureBox& incBox) {
    if constexpr (Traits::kAdoptsContainedPicture) AdoptContainedPicture(bar);
    PlaceArrowBoxes(bar, decBox, incBox);
    PlaceTrack(bar, decBox, incBox);
    // L is taken before the thumb is sized: the plain vertical bar's design length at the
    // first Resize.
    bar.m_trackLength = TrackLength(bar);
    bar.m_thumbLength = ThumbLength(bar);
    bar.m_scale = Track::ScaleOf(bar.m_trackLength, bar.m_thumbLength);
    Traits::Along(bar.ImgCurseur, 0.0f);
    SizeThumb(bar);
    BarRamp::Fill(bar.m_drawingTool, bar.PictImg, Traits::kRampMode);
    BarRamp::Fill(bar.m_drawingTool, incBox, Traits::kRampMode);
    BarRamp::Fill(bar.m_drawingTool, decBox, Traits::kRampMode);
    if constexpr (Traits::kThumb == bar_traits::Thumb::kMaskedFace) PaintFace(bar, 0.0f);
    DrawArrow(decBox, "<", Traits::kArrowColour);
    DrawArrow(incBox, ">", Traits::kArrowColour);
  }

  static float PointerOffset(const PictureBox& track, float o, float p) {
    if constexpr (Traits::kPointerOffset == bar_traits::PointerOffset::kFromTheFarEnd) {
      return Track::PointerOffset(Traits::Length(track), o, p);
    } else {
      return Track::DirectPointerOffset(o, p);
    }
  }

  // The track press, the same for any button.
  static void PressTrack(Bar& bar, float x, float y) {
    PressTrackAt(bar, OnThumb::kAsThePointer, Traits::AlongOf(x, y));
  }
  // A move over the track: the primary button alone drags, no button ends a drag, any
  // other code (alone or together) neither continues nor ends one.
  static void MoveOnTrack(Bar& bar, int16_t button, float x, float y) {
    const float p = Traits::AlongOf(x, y);
    if (button == button::kNone) {
      Drag::End(StateOf(bar));
      return;
    }
    if (button != button::kLeft) return;
    if constexpr (Traits::kStepFrom == bar_traits::StepFrom::kTheLastPointer) {
      bar.m_stepPos = p;
    } else {
      bar.m_thumbMoved = boolean16::kTrue;
    }
    if (!Drag::InProgress(StateOf(bar))) {
      Drag::Begin(StateOf(bar), bar.PictImg, bar.ImgCurseur,
                  Bar::PointerOffset(bar.PictImg, ThumbOffset(bar), p));
    }
    if (!Track::WithinDragWindow(p, ThumbOffset(bar), ThumbLength(bar))) return;
    const float offset = p - bar.m_anchor;
    MoveThumb(bar, offset);
    Report(bar, MapOffset(bar, offset));
  }

  static void ReleaseOnTrack(Bar& bar, int16_t button) { Drag::Release(StateOf(bar), button); }

  // An arrow box held down, and let go. From the press, at t = 0:
  //
  //   bar      press                                tick                    release
  //   V DR     flag, Timer1 at DelayRep, green      interval 1, then step   flag, timer off,
  //            arrow, step                                                  black arrow
  //   H DR     as V DR                              step, then interval 1   as V DR
  //   V plain  flag, TimerRep at 50 ms, step        interval 1, then step   flag, timer off
  //   H plain  flag                                 step                    flag
  //
  // so a DR box steps at 0, DelayRep and every millisecond after, the plain vertical one at
  // 0, 50 and every millisecond after, and the plain horizontal one on every tick of its
  // Timer1, which runs at 1 ms once Enabled is written true. A DR bar's timer keeps its
  // interval until the next press sets it again.
  static void HoldArrowBox(Bar& bar, int16_t& pressed, PictureBox& box, const char* fleche,
                           IntervalTimer& timer) {
    pressed = boolean16::kTrue;
    if constexpr (Traits::kBoxHold != bar_traits::BoxHold::kOnlyMarks) {
      // A negative delay reaches the timer as it is; the host never ticks a timer whose
      // interval is not positive, so the press steps once, as with 0.
      timer.Interval(FirstDelay(bar));
      timer.Enabled(true);
      if constexpr (Traits::kHeldArrowColour) DrawArrow(box, fleche, Traits::kHeldArrowColour);
      bar.StepThumb();
    }
  }

  static void ReleaseArrowBox(int16_t& pressed, PictureBox& box, const char* fleche,
                              IntervalTimer& timer) {
    pressed = boolean16::kFalse;
    if constexpr (Traits::kBoxHold != bar_traits::BoxHold::kOnlyMarks) {
      timer.Enabled(false);
      if constexpr (Traits::kHeldArrowColour) DrawArrow(box, fleche, Traits::kArrowColour);
    }
  }

  static void Tick(Bar& bar, IntervalTimer& timer) {
    if constexpr (Traits::kTick == bar_traits::Tick::kShortensThenSteps) timer.Interval(kRepeatMs);
    bar.StepThumb();
    if constexpr (Traits::kTick == bar_traits::Tick::kStepsThenShortens) timer.Interval(kRepeatMs);
  }

  // One arrow step toward the box held; the decrement box wins if both are.
  static void StepThumb(Bar& bar) {
    TakeCentreOfMovedThumb(bar);
    if (bar.m_decPressed != boolean16::kFalse) {
      Step(bar, Track::Step::kDecrement);
    } else if (bar.m_incPressed != boolean16::kFalse) {
      Step(bar, Track::Step::kIncrement);
    }
  }

  // The keys of the focused bar, each what a pointer action does (with Ctrl or Alt held, or
  // while the thumb is dragged, none does anything): Up or Left and Down or Right step as a
  // click on an arrow box does, Page Up and Page Down take a page, Home and End press the
  // track where its end zones begin, which gives Min or Max exactly.
  static void KeyDown(Bar& bar, Key key, int16_t shift) {
    if ((shift & (shift_state::kCtrl | shift_state::kAlt)) != 0 || InProgress(bar)) return;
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
        Page(bar, Track::Step::kDecrement);
        break;
      case Key::kPageDown:
        Page(bar, Track::Step::kIncrement);
        break;
      case Key::kHome:
        PressTrackAt(bar, OnThumb::kAsThePointer, Track::StartBoundary(ThumbLength(bar)));
        break;
      case Key::kEnd:
        PressTrackAt(bar, OnThumb::kAsThePointer,
                     Track::FarBoundary(TrackLength(bar), ThumbLength(bar)));
        break;
      default:
        break;
    }
  }

  // A click's step per notch, away from the user toward Min; none while the thumb is dragged.
  static bool WheelTurned(Bar& bar, int32_t notches) {
    if (InProgress(bar)) return true;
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
    if (InProgress(bar)) return;
    PressTrackAt(
        bar, OnThumb::kCentre,
        Track::PositionOfValue(target, bar.m_min, bar.m_max, TrackLength(bar), ThumbLength(bar)));
    bar.m_thumbMoved = boolean16::kTrue;
  }

 private:
  // What a press that lands on the thumb does with it: what the pointer's press does there
  // (the table's kPressOnThumb), or centre it on the press as a step does.
  enum class OnThumb { kAsThePointer, kCentre };
  // A held arrow box repeats, and an enabled polling timer ticks, this often from its first
  // tick on: at the timer's resolution, as often as it can.
  static constexpr int32_t kRepeatMs = 1;
  static constexpr Colour kTrackColour = RGB(192, 192, 255);
  // Arrow boxes are this long along the bar, with a gap of kTrackGap before the track.
  static constexpr float kArrowBoxLength = 435.0f;
  static constexpr float kTrackGap = 15.0f;
  // A picture thumb's box at creation (unstretched it takes its picture's own size), and the
  // round face's label.
  static constexpr float kPictureThumbSize = 480.0f;
  static constexpr float kFaceThumbBreadth = 390.0f;
  static constexpr float kFaceThumbLength = 525.0f;
  // The face picture holds two square tiles side by side: the face, black outside its disc,
  // then the mask, white outside the same disc and black inside it.
  static constexpr int32_t kFaceTile = 27;
  // The wait before a held box repeats, on a bar without DelayRep.
  static constexpr int32_t kFixedFirstDelayMs = 50;

  static State& StateOf(Bar& bar) { return bar; }
  // How long a held box waits before it repeats.
  static int32_t FirstDelay(const Bar& bar) {
    if constexpr (Traits::kBoxHold == bar_traits::BoxHold::kStepsThenRepeatsAfterDelayRep) {
      return bar.m_delayRep;
    } else {
      return kFixedFirstDelayMs;
    }
  }
  static bool InProgress(Bar& bar) { return Drag::InProgress(StateOf(bar)); }

  // What Tick would do: shorten the interval to kRepeatMs, take the moved thumb's centre
  // and step toward a held box. With none of that left to do it changes nothing.
  static bool TickChangesNothing(const Bar& bar, const IntervalTimer& timer) {
    const bool shortens =
        Traits::kTick != bar_traits::Tick::kSteps && timer.Interval() != kRepeatMs;
    bool takesCentre = false;
    if constexpr (Traits::kStepFrom == bar_traits::StepFrom::kTheMovedThumb) {
      takesCentre = bar.m_thumbMoved != boolean16::kFalse;
    }
    return !shortens && !takesCentre && bar.m_decPressed == boolean16::kFalse &&
           bar.m_incPressed == boolean16::kFalse;
  }

  // T and L are read from the children whenever they are used: a Change handler may have
  // resized the bar since the last reading.
  static float TrackLength(const Bar& bar) { return Traits::Length(bar.PictImg); }
  static float ThumbLength(const Bar& bar) { return Traits::Length(bar.ImgCurseur); }
  static float ThumbOffset(const Bar& bar) { return Traits::Along(bar.ImgCurseur); }

  static void SetUpThumb(Bar& bar) {
    if constexpr (Traits::kThumb == bar_traits::Thumb::kMaskedFace) {
      // Never shown: it only keeps the face picture in its image, the source of every copy.
      PictureBox& face = bar.picFace;
      face.Visible(false);
      face.Border(BorderStyle::kNone);
      face.AutoRedraw(true);
      face.ScaleMode(static_cast<int16_t>(ScaleUnit::kPixels));
      face.Move(0.0f, 0.0f, 2.0f * kFaceTile * kTwipsPerPixel, kFaceTile * kTwipsPerPixel);
      face.Picture(Traits::ThumbPicture());
      bar.ImgCurseur.Transparent(true);
      bar.ImgCurseur.Caption("");
      Traits::Place(bar.ImgCurseur, 0.0f, 0.0f, kFaceThumbLength, kFaceThumbBreadth);
    } else if constexpr (Traits::kThumb == bar_traits::Thumb::kScaledPicture) {
      bar.ImgCurseur.Move(0.0f, 0.0f, kPictureThumbSize, kPictureThumbSize);
      bar.ImgCurseur.Stretch(false);
      bar.ImgCurseur.Picture(Traits::ThumbPicture());
    } else {
      bar.ImgCurseur.Stretch(true);
      bar.ImgCurseur.Move(0.0f, 0.0f, kPictureThumbSize, kPictureThumbSize);
      bar.ImgCurseur.Picture(Traits::ThumbPicture());
    }
  }

  // The last image or surface contained in the bar whose name begins with "Image" gives the
  // thumb its picture.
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
    const float barLength = Traits::Length(bar);
    const float between =
        barLength - Traits::Length(incBox) - Traits::Length(decBox) - 2.0f * kTrackGap;
    // A bar too short for both boxes gets a track as long as itself, under the increment
    // box, or of the negative length its owner asked for.
    const bool asLongAsTheBar =
        Traits::kShortTrack == bar_traits::ShortTrack::kAsLongAsTheBar && !(between > 0.0f);
    Traits::Place(bar.PictImg, Traits::Length(decBox) + kTrackGap, 0.0f,
                  asLongAsTheBar ? barLength : between, Traits::Breadth(bar));
    // The pointer-catching label covers the whole track.
    bar.LblSlider.Move(0.0f, 0.0f, bar.PictImg.Width(), bar.PictImg.Height());
  }

  // Across the track a picture thumb fills the bar's breadth, stretched, or shows its
  // picture's own size, centred; the round face's label spans the bar at the face's length.
  static void SizeThumb(Bar& bar) {
    if constexpr (Traits::kThumb == bar_traits::Thumb::kMaskedFace) {
      // Its breadth is the bar's own, so it is never narrower and never centred across.
      Traits::Place(bar.ImgCurseur, 0.0f, 0.0f, bar.picFace.Height(), Traits::Breadth(bar));
    } else {
      // Without a scale (a track or a thumb of length 0, as in a combo with no items yet) a
      // scaled thumb has nothing to follow and keeps its cross size until a Resize with a
      // real track.
      if (Traits::kThumb == bar_traits::Thumb::kScaledPicture && bar.m_scale == 0.0f) return;
      Image& thumb = bar.ImgCurseur;
      if (ThumbFillsTheBar(bar)) {
        thumb.Stretch(true);
        Traits::Across(thumb, 0.0f);
        Traits::Breadth(thumb, Traits::Breadth(bar));
      } else {
        // Unstretched, it takes its picture's own size.
        thumb.Stretch(false);
        Traits::Across(thumb, Traits::Breadth(bar.PictImg) / 2.0f - Traits::Breadth(thumb) / 2.0f);
      }
    }
  }

  // Whether the track's breadth by the scale reaches the bar's. The fitted picture asks it
  // the other way round, whether it stays below, which gives the other answer for a NaN
  // size, and it also fills the bar without a scale.
  static bool ThumbFillsTheBar(const Bar& bar) {
    const float barBreadth = Traits::Breadth(bar);
    if constexpr (Traits::kThumb == bar_traits::Thumb::kScaledPicture) {
      return Traits::Breadth(bar.PictImg) / bar.m_scale >= barBreadth;
    } else {
      return bar.m_scale == 0.0f || !(Traits::Breadth(bar.PictImg) / bar.m_scale < barBreadth);
    }
  }

  // Mask first: AND clears the disc to black and leaves the rest; OR then paints the face
  // into it. The face is always at the track's start across it, cut off on a track
  // narrower.
  static void PaintFace(Bar& bar, float thumbOffset) {
    const ScreenPoint at = Traits::Point(TwipsToPixels(thumbOffset), 0);
    APi::BitBlt(bar.PictImg.hDC(), at.x, at.y, kFaceTile, kFaceTile, bar.picFace.hDC(), kFaceTile,
                0, RasterOp::kSrcAnd);
    APi::BitBlt(bar.PictImg.hDC(), at.x, at.y, kFaceTile, kFaceTile, bar.picFace.hDC(), 0, 0,
                RasterOp::kSrcPaint);
  }

  static void MoveThumb(Bar& bar, float offset) {
    Traits::Along(bar.ImgCurseur, offset);
    if constexpr (Traits::kThumb == bar_traits::Thumb::kMaskedFace) {
      // The whole ramp wipes the face drawn before, so only one face is ever seen.
      BarRamp::Fill(bar.m_drawingTool, bar.PictImg, Traits::kRampMode);
      PaintFace(bar, offset);
    }
  }

  // An arrow kArrowSize square in its box: kArrowInset from the box's start along the bar
  // (or centred), centred across it.
  static void DrawArrow(PictureBox& box, const char* fleche, std::optional<int16_t> colour) {
    const float size = Traits::kArrowSize;
    const float across = Traits::Breadth(box) / 2.0f - size / 2.0f;
    const float along = Traits::kArrowInset.value_or(Traits::Length(box) / 2.0f - size / 2.0f);
    const float x = Traits::X(along, across);
    const float y = Traits::Y(along, across);
    if (colour) {
      Triangle(box, x, y, size, size, fleche, *colour);
    } else {
      Triangle(box, x, y, size, size, fleche);
    }
  }

  // The press at p: on the thumb it stays where it is, unless the bar always centres it or
  // onThumb says to; beside it, it is centred on p; in an end zone it goes to that end.
  static Track::Press PressAt(const Bar& bar, OnThumb onThumb, float p) {
    if constexpr (Traits::kPointerOffset == bar_traits::PointerOffset::kDirect) {
      static_assert(Traits::kPressOnThumb == bar_traits::PressOnThumb::kCentresIt,
                    "a press whose anchor is taken directly centres the thumb through it");
      return Track::CentredPressAt(p, TrackLength(bar), ThumbLength(bar));
    } else {
      const bool keepsThumb = Traits::kPressOnThumb == bar_traits::PressOnThumb::kKeepsIt &&
                              onThumb == OnThumb::kAsThePointer &&
                              Track::OnThumb(p, ThumbOffset(bar), ThumbLength(bar));
      return Track::PressAt(p, ThumbOffset(bar), keepsThumb, TrackLength(bar), ThumbLength(bar));
    }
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
        return bar.m_max;
      case Track::Zone::kMiddle:
        break;
    }
    if constexpr (Traits::kClampsPressedValue) return MapOffset(bar, press.thumbOffset);
    return Track::OffsetValue<ValueType>(press.thumbOffset, TrackLength(bar), ThumbLength(bar),
                                         bar.m_min, bar.m_max);
  }

  // Stores v, refreshes the thumb and raises Change; where Change comes only with a change,
  // nothing when v is the value already held.
  static void Report(Bar& bar, ValueType v) {
    if constexpr (Traits::kChange == bar_traits::ChangeRaised::kWhenChanged) {
      if (v == bar.m_value) return;
    }
    bar.m_value = v;
    bar.ImgCurseur.Refresh();
    bar.Change.Raise(bar.m_value);
  }

  // The track press at p along the track, whoever presses: the pointer, a step, a key, the
  // owner.
  static void PressTrackAt(Bar& bar, OnThumb onThumb, float p) {
    if constexpr (Traits::kStepFrom == bar_traits::StepFrom::kTheLastPointer) bar.m_stepPos = p;
    const Track::Press press = PressAt(bar, onThumb, p);
    if (press.anchor) bar.m_anchor = *press.anchor;
    MoveThumb(bar, press.thumbOffset);
    Report(bar, ValueOf(bar, press));
  }

  static void TakeCentreOfMovedThumb(Bar& bar) {
    if constexpr (Traits::kStepFrom == bar_traits::StepFrom::kTheMovedThumb) {
      if (bar.m_thumbMoved == boolean16::kFalse) return;
      bar.m_stepPos = Track::ThumbCentre(ThumbOffset(bar), ThumbLength(bar));
      bar.m_thumbMoved = boolean16::kFalse;
    }
  }

  static void Page(Bar& bar, Track::Step step) {
    if constexpr (Traits::kPage == bar_traits::Page::kStepsOfAThumb) {
      Steps(bar, step, StepsPerPage(bar));
    } else {
      const float centre = Track::ThumbCentre(ThumbOffset(bar), ThumbLength(bar));
      const float length = ThumbLength(bar);
      PressTrackAt(bar, OnThumb::kAsThePointer,
                   step == Track::Step::kDecrement ? centre - length : centre + length);
    }
  }

  // A page is as many steps as make up the thumb's length, at least one.
  static int64_t StepsPerPage(const Bar& bar) {
    const double large = std::fabs(static_cast<double>(bar.m_large));
    return std::max<int64_t>(1, ToInt32(double{ThumbLength(bar)} / large));
  }

  // count clicks' steps. Where Change comes only with a change, once a step leaves the
  // position unchanged (at an end, or with a step of 0) every further one would press the
  // same place again to no effect, so they are left out: a page of a step of 0 is one step,
  // not billions. Where every step raises Change, each one is taken.
  static void Steps(Bar& bar, Track::Step step, int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
      TakeCentreOfMovedThumb(bar);
      const float before = bar.m_stepPos;
      Step(bar, step);
      if constexpr (Traits::kChange == bar_traits::ChangeRaised::kWhenChanged) {
        // The same float, NaN included.
        if (std::bit_cast<uint32_t>(bar.m_stepPos) == std::bit_cast<uint32_t>(before)) return;
      }
    }
  }

  // The position moves by Large unless it lies past the boundary it heads for, the track is
  // pressed there (centring the thumb on it), and a position left beyond the other boundary
  // is pulled back to it.
  static void Step(Bar& bar, Track::Step step) {
    bar.m_stepPos = Track::StepFrom(step, bar.m_stepPos, static_cast<double>(bar.m_large),
                                    TrackLength(bar), ThumbLength(bar));
    PressTrackAt(bar, OnThumb::kCentre, bar.m_stepPos);
    bar.m_stepPos = Track::SnapAfterStep(step, bar.m_stepPos, TrackLength(bar), ThumbLength(bar));
  }
};

}  // namespace twipkit
