#pragma once

#include <cstdint>
#include <string>

#include "drawing/ArrowFan.h"
#include "host/values/Colour.h"
#include "host/values/Event.h"
#include "host/values/Numeric.h"
#include "host/values/ScreenTypes.h"
#include "host/widgets/Image.h"
#include "host/widgets/IntervalTimer.h"
#include "host/widgets/Label.h"
#include "host/widgets/PictureBox.h"

namespace twipkit {

// What the vertical and the horizontal DR scroll bar have in common: their design values,
// the arrow faces and boxes, the lengths of their layout and stepping, and the mapping from
// a thumb offset to a value. The bars differ in the width of their value, which MapOffset
// and Report take as their type, and in their axis, which stays at each bar's call sites:
// what depends on it comes in as lengths and positions along the track or, for an arrow
// face, as an ArrowFan::Axis.
class DrScrollBarParts {
 public:
  // 16-bit booleans as the bars keep them.
  static constexpr int16_t kTrue = -1;
  static constexpr int16_t kFalse = 0;

  static constexpr Colour kTrackColour = RGB(192, 192, 255);

  // Arrow boxes are this long along the bar, with a gap of kTrackGap before the track.
  static constexpr float kArrowBoxLength = 435.0f;
  static constexpr float kTrackGap = 15.0f;
  static constexpr float kArrowSize = 150.0f;
  // Palette indices of an arrow face at rest and while its box is held.
  static constexpr int16_t kArrowAtRest = 0;
  static constexpr int16_t kArrowHeld = 10;

  // The only button code that centres the thumb on a press even where the thumb lies.
  static constexpr int16_t kCentreButton = 255;
  // How far along the track the pointer may be from the thumb for a drag to move it.
  static constexpr float kDragWindow = 100.0f;

  // Sets img's foreground to palette colour couleur and draws the arrow fan of axis in a
  // width x height box centred on img by its outer size.
  static void DrawArrow(PictureBox& img, float width, float height, const std::string& fleche,
                        int16_t couleur, ArrowFan::Axis axis);

  // The length of the track between the two arrow boxes and their gaps.
  static float TrackLengthFor(float barLength, float incBoxLength, float decBoxLength);
  // The pointer-catching label covers the whole track.
  static void CoverTrack(Label& slider, const PictureBox& track);
  // Track length per thumb length, used only by the Value writer.
  static float ScaleOf(float trackLength, float thumbLength);

  // Whether a drag at p, along the track, is close enough to the thumb to move it.
  static bool WithinDragWindow(float p, float thumbOffset, float thumbLength);
  // Ends a drag in progress and gives the cursor back its saved clipping; no-op when idle.
  static void EndDrag(int16_t& dragging, const ScreenRect& savedClip);

  // An arrow box held down: its flag set and the timer waiting delayRep ms to repeat.
  static void HoldArrowBox(int16_t& pressed, IntervalTimer& timer, int16_t delayRep);
  static void ReleaseArrowBox(int16_t& pressed, IntervalTimer& timer);

  // The positions along the track where the thumb's centre lies when the thumb touches the
  // start and the far end of the track.
  static float StartBoundary(float thumbLength);
  static float FarBoundary(float trackLength, float thumbLength);

  // Stores v in value, repaints the thumb and raises change, only when v differs from value.
  template <typename Int>
  static void Report(Int v, Int& value, Image& thumb, const Event<Int&>& change) {
    if (v == value) return;
    value = v;
    thumb.Refresh();
    change.Raise(value);
  }

  // The value for a thumb offset on a track of length trackLength with a thumb of length
  // thumbLength, clamped first to min and then to max. Int is the width of the bar's value:
  // the span and the result are taken in it.
  template <typename Int>
  static Int MapOffset(float offset, float trackLength, float thumbLength, int16_t min, Int max) {
    // A span that does not fit the value's width saturates there instead of wrapping.
    const Int span = SaturateTo<Int>(int64_t{max} - int64_t{min});
    const double travel = double{trackLength} - double{thumbLength};
    // A track no longer than its thumb leaves no travel to divide by; the thumb can only
    // rest at the start of the track, which is Min.
    if (travel == 0.0) return min;
    // Saturating the rounded result keeps an offset far off the track (or NaN) defined.
    const Int v = SaturateTo<Int>(RoundHalfEven(double{offset} * span / travel + min));
    if (v <= min) return min;
    if (v >= max) return max;
    return v;
  }
};

}  // namespace twipkit
