// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "twipkit/assets/Assets.h"
#include "twipkit/controls/scrollbars/ScrollBarState.h"
#include "twipkit/controls/scrollbars/TrackAxis.h"
#include "twipkit/drawing/ArrowFan.h"
#include "twipkit/drawing/BarRamp.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/values/Colour.h"

namespace twipkit {

class ControlVScrollBarDR;
class ControlHScrollBarDR;
class ControlVScrollBar;
class ControlHScrollBar;

// The choices the table below is made of.
namespace bar_traits {

// When Change is raised: only when the value differs from the one held, or after every
// press, drag move and step whatever the value.
enum class ChangeRaised { kWhenChanged, kAfterEveryPress };
// What a press on the track does where the thumb lies along it.
enum class PressOnThumb { kKeepsIt, kCentresIt };
// Where a pointer offset (thumb edge o to pointer p) is measured from: from the track's far
// end, (T - o) - (T - p) in floats, or p - o in one subtraction.
enum class PointerOffset { kFromTheFarEnd, kDirect };
// Where the next arrow step starts: from the thumb's centre once a drag or ScrollTo has
// moved the thumb, else from where stepping left off; or from wherever the last press,
// Value write, primary-button move or step on the track left the position.
enum class StepFrom { kTheMovedThumb, kTheLastPointer };
// Page Up and Page Down: as many arrow steps as make up the thumb's length, or one press a
// thumb's length before or after its centre.
enum class Page { kStepsOfAThumb, kPressAThumbAway };
// A bar too short for both arrow boxes: its track is as long as the bar, or what is left
// (negative).
enum class ShortTrack { kAsLongAsTheBar, kWhatIsLeft };
// What a press on an arrow box does (the table of timings is at HoldArrowBox).
enum class BoxHold { kStepsThenRepeatsAfterDelayRep, kStepsThenRepeatsAfter50Ms, kOnlyMarks };
// What a tick of the bar's timer does.
enum class Tick { kShortensThenSteps, kStepsThenShortens, kSteps };
// The thumb: a picture whose breadth follows the scale; a picture at its own size, centred,
// unless the scale makes it as broad as the bar; or a transparent label as broad as the bar
// over a round face drawn on the track through its mask.
enum class Thumb { kScaledPicture, kFittedPicture, kMaskedFace };

}  // namespace bar_traits

// Everything that sets the four scroll bars apart, and nothing else: the rest is written
// once, along the track, in ScrollBarBehaviour and ScrollTrack.
//
// | aspect             | V DR               | H DR           | V plain           | H plain        |
// |--------------------|--------------------|----------------|-------------------|----------------|
// | axis: offset,      | Top, Height, Y     | Left, Width, X | Top, Height, Y    | Left, Width, X |
// | length, p          |                    |                |                   |                |
// | Value: m_value,    | 32 bits            | 16 bits        | 16 bits           | 16 bits        |
// | m_max, Change, the |                    |                |                   |                |
// | span, the mapping  |                    |                |                   |                |
// | saturation of Max, | at 32 bits; Value  | at 16 bits     | at 16 bits        | at 16 bits     |
// | the span and the   | (read) at 16       |                |                   |                |
// | mapped value       |                    |                |                   |                |
// | Large: m_large     | float              | int32_t        | int16_t           | int16_t        |
// | Change raised      | when the value     | as V DR        | after every       | as V plain     |
// |                    | changes            |                | press, drag move  |                |
// |                    |                    |                | and step          |                |
// | press on the thumb | keeps it there     | as V DR        | centres it        | as V plain     |
// |                    | (not for a step)   |                |                   |                |
// | pointer offset     | (T - o) - (T - p)  | as V DR        | p - o; a press    | as V plain     |
// |                    |                    |                | centres at p -    |                |
// |                    |                    |                | anchor            |                |
// | middle press value | clamped            | clamped        | not clamped       | not clamped    |
// | Value write on the | keeps it           | centres it     | centres it        | centres it     |
// | thumb              |                    |                |                   |                |
// | m_stepPos          | the thumb's centre | as V DR        | the last pointer  | as V plain     |
// |                    | after a drag or    |                | position, else    |                |
// |                    | ScrollTo, else     |                | where steps left  |                |
// |                    | where steps left   |                | it                |                |
// |                    | it                 |                |                   |                |
// | Page Up, Page Down | steps of a thumb's | as V DR        | a press a thumb's | as V plain     |
// |                    | length             |                | length away       |                |
// | track when the     | the bar's length   | as V DR        | what is left,     | as V plain     |
// | boxes do not fit   |                    |                | negative          |                |
// | arrow box held     | a step, Timer1 at  | as V DR        | a step, TimerRep  | the box marked |
// |                    | DelayRep           |                | at 50 ms          | only           |
// | timer tick         | 1 ms, then a step  | a step, then 1 | 1 ms, then a step | a step         |
// |                    |                    | ms             |                   |                |
// | Enabled (write)    | none               | none           | TimerRep on or    | Timer1 on or   |
// |                    |                    |                | off, at 1 ms      | off, at 1 ms   |
// | thumb              | an image, as broad | as V DR        | a label as broad  | an image at    |
// |                    | as the track by    |                | as the bar, the   | its size,      |
// |                    | the scale, or the  |                | face drawn on the | centred, or    |
// |                    | bar once that      |                | track through its | the bar's      |
// |                    | reaches it; kept   |                | mask              | breadth once   |
// |                    | without a scale    |                |                   | the scale      |
// |                    |                    |                |                   | reaches it or  |
// |                    |                    |                |                   | without one    |
// | thumb picture      | mouse upright, or  | mouse on its   | round face        | plain thumb    |
// |                    | the last contained | side           |                   |                |
// |                    | "Image..." one     |                |                   |                |
// | own background     | highlight          | active caption | button face       | active border  |
// | ramp               | mode 0, left to    | mode 2, top to | mode 0, left to   | mode 3, bottom |
// |                    | right              | bottom         | right             | to top         |
// | arrows             | 150, centred, up   | as V DR, left  | 240, 90 in, up    | as V plain,    |
// |                    | and down, palette  | and right      | and down, palette | left and       |
// |                    | 0; green (10)      |                | 0                 | right, the     |
// |                    | while held         |                |                   | box's colour   |
// | children, in order | PictImg (LblSlider,| Timer1,        | picFace, PictImg  | as H DR        |
// |                    | ImgCurseur),       | PictDroite,    | (LblSlider,       |                |
// |                    | PictHaut, PictBas, | PictGauche,    | ImgCurseur),      |                |
// |                    | Timer1             | PictImg (...)  | PictHaut, PictBas,|                |
// |                    |                    |                | TimerRep          |                |
//
// Each entry's State gives the widths of m_value (and m_max) and m_large; the bar keeps that
// state. The children are the bars' own members, declared in order.
template <typename Bar>
struct ScrollBarTraits;

// What the two bars of a family share.
struct DrFamily {
  static constexpr bar_traits::ChangeRaised kChange = bar_traits::ChangeRaised::kWhenChanged;
  static constexpr bar_traits::PressOnThumb kPressOnThumb = bar_traits::PressOnThumb::kKeepsIt;
  static constexpr bar_traits::PointerOffset kPointerOffset =
      bar_traits::PointerOffset::kFromTheFarEnd;
  static constexpr bool kClampsPressedValue = true;
  static constexpr bar_traits::StepFrom kStepFrom = bar_traits::StepFrom::kTheMovedThumb;
  static constexpr bar_traits::Page kPage = bar_traits::Page::kStepsOfAThumb;
  static constexpr bar_traits::ShortTrack kShortTrack = bar_traits::ShortTrack::kAsLongAsTheBar;
  static constexpr bar_traits::BoxHold kBoxHold =
      bar_traits::BoxHold::kStepsThenRepeatsAfterDelayRep;
  static constexpr bar_traits::Thumb kThumb = bar_traits::Thumb::kScaledPicture;
  static constexpr float kArrowSize = 150.0f;
  // Along its box an arrow lies this far in, or centred when none.
  static constexpr std::optional<float> kArrowInset = std::nullopt;
  // Palette indices of an arrow at rest and while its box is held; none draws in the box's
  // own foreground, or leaves the arrow as it is.
  static constexpr std::optional<int16_t> kArrowColour = 0;
  static constexpr std::optional<int16_t> kHeldArrowColour = 10;
};

struct PlainFamily {
  static constexpr bar_traits::ChangeRaised kChange = bar_traits::ChangeRaised::kAfterEveryPress;
  static constexpr bar_traits::PressOnThumb kPressOnThumb = bar_traits::PressOnThumb::kCentresIt;
  static constexpr bar_traits::PointerOffset kPointerOffset = bar_traits::PointerOffset::kDirect;
  static constexpr bool kClampsPressedValue = false;
  static constexpr bool kValueWriteKeepsThumb = false;
  static constexpr bar_traits::StepFrom kStepFrom = bar_traits::StepFrom::kTheLastPointer;
  static constexpr bar_traits::Page kPage = bar_traits::Page::kPressAThumbAway;
  static constexpr bar_traits::ShortTrack kShortTrack = bar_traits::ShortTrack::kWhatIsLeft;
  static constexpr bool kAdoptsContainedPicture = false;
  static constexpr float kArrowSize = 240.0f;
  static constexpr std::optional<float> kArrowInset = 90.0f;
  static constexpr std::optional<int16_t> kHeldArrowColour = std::nullopt;
  using State = ScrollBarState<int16_t, int16_t>;
};

template <>
struct ScrollBarTraits<ControlVScrollBarDR> : VerticalTrack, DrFamily {
  using State = DrScrollBarState<int32_t, float>;
  static constexpr bool kValueWriteKeepsThumb = true;
  static constexpr bar_traits::Tick kTick = bar_traits::Tick::kShortensThenSteps;
  static constexpr bool kAdoptsContainedPicture = true;
  static const Picture& ThumbPicture() { return assets::ThumbVerticalPicture(); }
  static constexpr Colour kBackColor = SystemColour(system_colour::kHighlight);
  static constexpr int32_t kRampMode = BarRamp::kLeftToRight;
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kUpDown;
};

template <>
struct ScrollBarTraits<ControlHScrollBarDR> : HorizontalTrack, DrFamily {
  using State = DrScrollBarState<int16_t, int32_t>;
  static constexpr bool kValueWriteKeepsThumb = false;
  static constexpr bar_traits::Tick kTick = bar_traits::Tick::kStepsThenShortens;
  static constexpr bool kAdoptsContainedPicture = false;
  static const Picture& ThumbPicture() { return assets::ThumbHorizontalPicture(); }
  static constexpr Colour kBackColor = SystemColour(system_colour::kActiveCaption);
  static constexpr int32_t kRampMode = BarRamp::kTopToBottom;
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kLeftRight;
};

template <>
struct ScrollBarTraits<ControlVScrollBar> : VerticalTrack, PlainFamily {
  static constexpr bar_traits::BoxHold kBoxHold = bar_traits::BoxHold::kStepsThenRepeatsAfter50Ms;
  static constexpr bar_traits::Tick kTick = bar_traits::Tick::kShortensThenSteps;
  static constexpr bar_traits::Thumb kThumb = bar_traits::Thumb::kMaskedFace;
  static const Picture& ThumbPicture() { return assets::FacePicture(); }
  static constexpr Colour kBackColor = SystemColour(system_colour::kButtonFace);
  static constexpr int32_t kRampMode = BarRamp::kLeftToRight;
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kUpDown;
  static constexpr std::optional<int16_t> kArrowColour = 0;
};

template <>
struct ScrollBarTraits<ControlHScrollBar> : HorizontalTrack, PlainFamily {
  static constexpr bar_traits::BoxHold kBoxHold = bar_traits::BoxHold::kOnlyMarks;
  static constexpr bar_traits::Tick kTick = bar_traits::Tick::kSteps;
  static constexpr bar_traits::Thumb kThumb = bar_traits::Thumb::kFittedPicture;
  static const Picture& ThumbPicture() { return assets::PlainHorizontalThumbPicture(); }
  static constexpr Colour kBackColor = SystemColour(system_colour::kActiveBorder);
  static constexpr int32_t kRampMode = BarRamp::kBottomToTop;
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kLeftRight;
  static constexpr std::optional<int16_t> kArrowColour = std::nullopt;
};

}  // namespace twipkit
