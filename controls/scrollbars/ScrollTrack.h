// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>

#include "twipkit/host/values/Numeric.h"

namespace twipkit {

// The decisions a scroll bar makes along its track, as functions of numbers along it and
// nothing else: T the track's length, L the thumb's, p a pointer position and thumb offsets
// from the track's start, all in twips. A bar reads these from its own children, along its
// own axis and at its own widths, and passes them in; what it does with the answers (moving
// the thumb, storing the value, raising its event) stays with the bar.
//
// Every bound and sum is taken as a 32-bit float, as the bars' arithmetic is; NaN compares
// false with everything, so its answers below are what the comparisons give.
class ScrollTrack {
 public:
  // Where p lies: the start end zone p <= L/2, the far end zone p >= T - L/2, the middle
  // zone strictly between.
  enum class Zone { kStart, kMiddle, kFar };
  // The way an arrow box steps: toward the start of the track or toward its end.
  enum class Step { kDecrement, kIncrement };

  // Where a press leaves the thumb. The anchor, the distance from the thumb's leading edge
  // to the pointer, is taken only in the middle zone; the end zones leave it as it was.
  struct Press {
    Zone zone;
    float thumbOffset;
    std::optional<float> anchor;
  };

  // A rectangle in screen pixels named along and across the track; its end edges are
  // exclusive.
  struct TrackRect {
    int32_t alongStart;
    int32_t alongEnd;
    int32_t acrossStart;
    int32_t acrossEnd;
    bool operator==(const TrackRect&) const = default;
  };

  // How far along the track the pointer may be from the thumb for a drag to move it.
  static constexpr float kDragWindow = 100.0f;

  static Zone ZoneOf(float p, float trackLength, float thumbLength);
  // The thumb's centre when the thumb touches the start, and the far end, of the track.
  static float StartBoundary(float thumbLength);
  static float FarBoundary(float trackLength, float thumbLength);
  static float ThumbCentre(float thumbOffset, float thumbLength);

  // p - o, taken as (T - o) - (T - p) in 32-bit floats, which can differ from p - o in the
  // last place.
  static float PointerOffset(float trackLength, float o, float p);
  // Whether q lies strictly inside the thumb's extent.
  static bool OnThumb(float q, float thumbOffset, float thumbLength);

  // A press at p: in the middle zone the thumb stays where it is if keepsThumb, else it is
  // centred on p; in an end zone it goes to that end (offset 0, or T - L).
  static Press PressAt(float p, float thumbOffset, bool keepsThumb, float trackLength,
                       float thumbLength);

  // p - o in one subtraction, the anchor of a bar that does not take it from the far end.
  static float DirectPointerOffset(float o, float p);
  // A press that centres the thumb on p wherever the thumb lies, going through the anchor
  // as such a bar does: anchor = DirectPointerOffset(p - L/2, p), thumb at p - anchor. End
  // zones as PressAt.
  static Press CentredPressAt(float p, float trackLength, float thumbLength);

  // The value for a thumb offset: offset * span / (T - L) + min in double precision, rounded
  // half to even and clamped by Clamp. Int is the width of the bar's value: the span and the
  // result are taken in it.
  template <typename Int>
  static Int MapOffset(float offset, float trackLength, float thumbLength, int16_t min, Int max) {
    return Clamp(OffsetValue(offset, trackLength, thumbLength, min, max), min, max);
  }

  // The same value before the clamp: an offset strictly inside the travel maps between the
  // bounds whichever way round they are.
  template <typename Int>
  static Int OffsetValue(float offset, float trackLength, float thumbLength, int16_t min, Int max) {
    // A span that does not fit the value's width saturates there instead of wrapping.
    const Int span = SaturateTo<Int>(int64_t{max} - int64_t{min});
    const double travel = double{trackLength} - double{thumbLength};
    // A track no longer than its thumb leaves no travel to divide by; the thumb can only
    // rest at the start of the track, which is Min.
    if (travel == 0.0) return min;
    // Saturating the rounded result keeps an offset far off the track (or NaN) defined.
    return SaturateTo<Int>(RoundHalfEven(double{offset} * span / travel + min));
  }

  // At or below min gives min, otherwise at or above max gives max: with min > max the
  // result is one of the two, never a value between.
  template <typename Int>
  static Int Clamp(Int v, int16_t min, Int max) {
    if (v <= min) return min;
    if (v >= max) return max;
    return v;
  }

  // Whether a drag at p is close enough to the thumb, along the track, to move it.
  static bool WithinDragWindow(float p, float thumbOffset, float thumbLength);
  // The cursor's confinement for a drag anchored at anchor: along the track from the
  // pointer position where the thumb touches the start to the one where it touches the far
  // end (a pixel more, so that one is reachable under the exclusive edge), across it the
  // track's breadth; origin is the track's client origin on the screen.
  static TrackRect DragClip(float anchor, float trackLength, float thumbLength, float trackBreadth,
                            int32_t originAlong, int32_t originAcross);
  // The part of a drag's confinement that lies on the track's reachable pixels, where a
  // buttonless move can end the drag; nothing when they do not meet. Without this a first drag move
  // far from the thumb could confine the cursor where no move ever reaches the track again. The
  // confinement is normalised first, as the desktop would.
  static std::optional<TrackRect> ReachableClip(const TrackRect& clip, const TrackRect& track);

  // The position an arrow step presses at: moved by large toward its end unless it already
  // lies past the boundary it is heading for. The sum is taken in double and stored as a
  // float, which for a float large is the float sum.
  static float StepFrom(Step step, float stepPos, double large, float trackLength,
                        float thumbLength);
  // After the press, a position beyond the opposite boundary is pulled back to it, so that
  // stepping the other way after reaching an end starts from that end.
  static float SnapAfterStep(Step step, float stepPos, float trackLength, float thumbLength);

  // Where a press that centres the thumb on it gives value: the start of the track at or
  // below min and its far end at or above max (so the end zones give the bounds exactly),
  // else the thumb's centre at the offset that maps to value. The mapping rounds, so the
  // press gives value back while one unit of value spans more than a float's step along
  // the track.
  static float PositionOfValue(int64_t value, int16_t min, int64_t max, float trackLength,
                               float thumbLength);

  // Track length per thumb length, taken at a Resize; 0 for a thumb of length 0, which makes
  // a Value write press the start.
  static float ScaleOf(float trackLength, float thumbLength);
  // Where a Value write presses: value * scale + L/2.
  static float ValuePosition(int16_t value, float scale, float thumbLength);
};

}  // namespace twipkit
