// SPDX-License-Identifier: MIT
#include "twipkit/controls/scrollbars/ScrollTrack.h"

#include <algorithm>

namespace twipkit {

// Works out where a scroll bar's thumb goes for a press, an arrow step, a drag or a value, from
// numbers alone and with no state kept between calls. ZoneOf splits the track, and both kinds of
// press build on its answer. With T = 3000 and L = 600 the middle zone is 300 < p < 2700; a thumb
// at least as long as its track leaves no middle at all. Steps and values produce positions meant
// to be pressed, while DragClip followed by ReachableClip bounds the cursor during a drag.
ScrollTrack::Zone ScrollTrack::ZoneOf(float p, float trackLength, float thumbLength) {
  const float half = thumbLength / 2.0f;
  if (half < p && p < trackLength - half) return Zone::kMiddle;
  // A NaN position is in no zone by either test and so lands at the far end.
  return p <= half ? Zone::kStart : Zone::kFar;
}

float ScrollTrack::StartBoundary(float thumbLength) { return thumbLength / 2.0f; }

float ScrollTrack::FarBoundary(float trackLength, float thumbLength) {
  return trackLength - thumbLength / 2.0f;
}

float ScrollTrack::ThumbCentre(float thumbOffset, float thumbLength) {
  return thumbOffset + thumbLength / 2.0f;
}

float ScrollTrack::PointerOffset(float trackLength, float o, float p) {
  // With T = 3000, o = 700 and p = 1000 this is 2300 - 2000 = 300. T cancels only when neither
  // subtraction rounds, so shortening the expression can change the anchor.
  return (trackLength - o) - (trackLength - p);
}

bool ScrollTrack::OnThumb(float q, float thumbOffset, float thumbLength) {
  // Both edges are excluded, so a thumb of length 0 contains no point.
  return thumbOffset < q && q < thumbOffset + thumbLength;
}

ScrollTrack::Press ScrollTrack::PressAt(float p, float thumbOffset, bool keepsThumb,
                                        float trackLength, float thumbLength) {
  switch (ZoneOf(p, trackLength, thumbLength)) {
    case Zone::kStart:
      return {Zone::kStart, 0.0f, std::nullopt};
    case Zone::kFar:
      return {Zone::kFar, trackLength - thumbLength, std::nullopt};
    case Zone::kMiddle:
      break;
  }
  if (keepsThumb) {
    // Subtracting the anchor from p gives back thumbOffset up to float rounding, so the thumb
    // stays put and the pointer holds it where it was pressed.
    const float anchor = PointerOffset(trackLength, thumbOffset, p);
    return {Zone::kMiddle, p - anchor, anchor};
  }
  const float centred = p - thumbLength / 2.0f;
  return {Zone::kMiddle, centred, PointerOffset(trackLength, centred, p)};
}

float ScrollTrack::DirectPointerOffset(float o, float p) { return p - o; }

ScrollTrack::Press ScrollTrack::CentredPressAt(float p, float trackLength, float thumbLength) {
  if (ZoneOf(p, trackLength, thumbLength) != Zone::kMiddle) {
    // The end zones read neither thumbOffset nor keepsThumb, so the 0 and false passed here cannot
    // affect the result.
    return PressAt(p, 0.0f, false, trackLength, thumbLength);
  }
  const float anchor = DirectPointerOffset(p - thumbLength / 2.0f, p);
  return {Zone::kMiddle, p - anchor, anchor};
}

// Within means beyond neither bound, so a NaN position, which compares false with both,
// counts as within.
bool ScrollTrack::WithinDragWindow(float p, float thumbOffset, float thumbLength) {
  return !(p < thumbOffset - kDragWindow || p > thumbOffset + thumbLength + kDragWindow);
}

ScrollTrack::TrackRect ScrollTrack::DragClip(float anchor, float trackLength, float thumbLength,
                                             float trackBreadth, int32_t originAlong,
                                             int32_t originAcross) {
  // For T = 3000, L = 600 and an anchor of 150 the pointer may run from 150 to 2550, which is
  // exactly the thumb's travel of 2400.
  const float travelEnd = trackLength - (thumbLength - anchor);
  // An anchor outside the thumb can make the rectangle empty or inverted; the desktop's
  // ClipCursor normalises it.
  return {ToInt32(double{anchor} / kTwipsPerPixel + originAlong),
          ToInt32(double{travelEnd} / kTwipsPerPixel + originAlong + 1), originAcross,
          ToInt32(double{trackBreadth} / kTwipsPerPixel + originAcross)};
}

std::optional<ScrollTrack::TrackRect> ScrollTrack::ReachableClip(const TrackRect& clip,
                                                                 const TrackRect& track) {
  const TrackRect reachable = {
      std::max(std::min(clip.alongStart, clip.alongEnd), track.alongStart),
      std::min(std::max(clip.alongStart, clip.alongEnd), track.alongEnd),
      std::max(std::min(clip.acrossStart, clip.acrossEnd), track.acrossStart),
      std::min(std::max(clip.acrossStart, clip.acrossEnd), track.acrossEnd)};
  // End edges are exclusive, so rectangles that merely touch share no pixel: 10 to 50 against 50
  // to 90 gives 50 to 50, hence nothing.
  if (reachable.alongStart >= reachable.alongEnd || reachable.acrossStart >= reachable.acrossEnd) {
    return std::nullopt;
  }
  return reachable;
}

float ScrollTrack::StepFrom(Step step, float stepPos, double large, float trackLength,
                            float thumbLength) {
  if (step == Step::kDecrement) {
    // Equality still steps, so a position may overshoot: from 300 with large 500 it becomes -200,
    // which lies in the start zone, and further decrements leave it there.
    return StartBoundary(thumbLength) <= stepPos ? ToFloat(double{stepPos} - large) : stepPos;
  }
  return FarBoundary(trackLength, thumbLength) >= stepPos ? ToFloat(double{stepPos} + large)
                                                          : stepPos;
}

float ScrollTrack::SnapAfterStep(Step step, float stepPos, float trackLength, float thumbLength) {
  if (step == Step::kDecrement) {
    const float farBoundary = FarBoundary(trackLength, thumbLength);
    return farBoundary <= stepPos ? farBoundary : stepPos;
  }
  const float startBoundary = StartBoundary(thumbLength);
  // With the boundary at 300, an increment of 500 from -500 reaches 0 and is pulled up to 300, so
  // the next one starts from there.
  return startBoundary >= stepPos ? startBoundary : stepPos;
}

float ScrollTrack::ScaleOf(float trackLength, float thumbLength) {
  return thumbLength == 0.0f ? 0.0f : trackLength / thumbLength;
}

float ScrollTrack::ValuePosition(int16_t value, float scale, float thumbLength) {
  return static_cast<float>(value) * scale + thumbLength / 2.0f;
}

// The same order of tests as Clamp, so with min > max only the two bounds come out.
float ScrollTrack::PositionOfValue(int64_t value, int16_t min, int64_t max, float trackLength,
                                   float thumbLength) {
  if (value <= min) return 0.0f;
  if (value >= max) return trackLength;
  // The two returns above leave min < value < max, so the divisor is positive. With bounds 0 and
  // 100, T = 3000 and L = 600, value 25 gives 25 * 2400 / 100 + 300 = 900; a centred press there
  // puts the thumb at 600, which maps back to 25.
  const double offset = static_cast<double>(value - min) *
                        (double{trackLength} - double{thumbLength}) /
                        static_cast<double>(max - min);
  return ToFloat(offset + double{thumbLength} / 2.0);
}

}  // namespace twipkit
