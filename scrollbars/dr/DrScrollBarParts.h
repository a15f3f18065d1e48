#pragma once

#include <cstdint>
#include <memory>

#include "drawing/DrawingTool.h"
#include "host/Colour.h"
#include "host/Numeric.h"
#include "host/PictureBox.h"

namespace twipkit {

// What the vertical and the horizontal DR scroll bar have in common: their design values,
// the set-up and the gradient of their surfaces, and the mapping from a thumb offset to a
// value. The bars differ in the width of their value, which MapOffset takes as its type.
class DrScrollBarParts {
 public:
  // 16-bit booleans as the bars keep them.
  static constexpr int16_t kTrue = -1;
  static constexpr int16_t kFalse = 0;

  static constexpr Colour kTrackColour = RGB(192, 192, 255);
  static constexpr int32_t kRampStart = RGB(253, 253, 254);
  static constexpr int32_t kRampEnd = RGB(23, 3, 134);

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

  // Persistent drawing, no border, the given background and the window-text foreground.
  static void SetUpSurface(PictureBox& surface, Colour backColor);
  // The bars' ramp over surface; the tool is created by the first fill and kept.
  static void FillRamp(std::unique_ptr<DrawingTool>& tool, PictureBox& surface, int32_t mode);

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
