#pragma once

#include <cstdint>

#include "assets/Assets.h"
#include "drawing/ArrowFan.h"
#include "drawing/BarRamp.h"
#include "host/values/Colour.h"
#include "scrollbars/TrackAxis.h"

namespace twipkit {

class ControlVScrollBarDR;
class ControlHScrollBarDR;

// Everything that differs between the two DR bars, and nothing else: the rest is written
// once, along the track, in DrScrollBarBehaviour and ScrollTrack.
//
// | aspect                       | ControlVScrollBarDR          | ControlHScrollBarDR          |
// |------------------------------|------------------------------|------------------------------|
// | axis: offset, length, p      | Top, Height, Y               | Left, Width, X               |
// | m_max                        | 32 bits                      | 16 bits                      |
// | m_value, Change, the span    | 32 bits                      | 16 bits                      |
// | and the mapped value         |                              |                              |
// | saturation of Max and of the | at 32 bits                   | at 16 bits                   |
// | mapped value                 |                              |                              |
// | Value (read)                 | saturates to 16 bits         | the field as it is           |
// | m_large, Large               | float                        | int32_t                      |
// | a Value write on the thumb   | keeps the thumb there        | centres the thumb            |
// | timer tick                   | interval 1 ms, then step     | step, then interval 1 ms     |
// | contained "Image..." picture | becomes the thumb's          | ignored                      |
// | own background               | system highlight             | system active caption        |
// | ramp                         | mode 0, left to right        | mode 2, top to bottom        |
// | thumb picture                | mouse upright                | mouse on its side            |
// | arrow fans                   | up and down                  | left and right               |
// | children, in order           | PictImg (LblSlider,          | Timer1, PictDroite,          |
// |                              | ImgCurseur), PictHaut,       | PictGauche, PictImg          |
// |                              | PictBas, Timer1              | (LblSlider, ImgCurseur)      |
//
// The widths are the types of the bars' own fields (declared with the bars); the
// saturations follow from them. The children are the bars' own members, declared in order.
template <typename Bar>
struct DrScrollBarTraits;

template <>
struct DrScrollBarTraits<ControlVScrollBarDR> : VerticalTrack {
  static constexpr bool kValueWriteMayKeepThumb = true;
  static constexpr bool kStepsBeforeShortening = false;
  static constexpr bool kAdoptsContainedPicture = true;
  static constexpr Colour kBackColor = SystemColour(system_colour::kHighlight);
  static constexpr int32_t kRampMode = BarRamp::kLeftToRight;
  static const Picture& ThumbPicture() { return assets::ThumbVerticalPicture(); }
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kUpDown;
};

template <>
struct DrScrollBarTraits<ControlHScrollBarDR> : HorizontalTrack {
  static constexpr bool kValueWriteMayKeepThumb = false;
  static constexpr bool kStepsBeforeShortening = true;
  static constexpr bool kAdoptsContainedPicture = false;
  static constexpr Colour kBackColor = SystemColour(system_colour::kActiveCaption);
  static constexpr int32_t kRampMode = BarRamp::kTopToBottom;
  static const Picture& ThumbPicture() { return assets::ThumbHorizontalPicture(); }
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kLeftRight;
};

}  // namespace twipkit
