#pragma once

#include <cstdint>
#include <span>

#include "assets/Assets.h"
#include "drawing/ArrowFan.h"
#include "drawing/BarRamp.h"
#include "host/values/Colour.h"
#include "host/values/Keys.h"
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
// | on-thumb test compares       | Y, along the track           | Y, across the track          |
// | step press                   | button 255, X 0, Y position  | button 1, X position, Y 0    |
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
  static float OnThumbCoordinate(float, float y) { return y; }
  // The only button code that centres the thumb on a press even where the thumb lies.
  static constexpr int16_t kStepButton = 255;
  static constexpr bool kStepsBeforeShortening = false;
  static constexpr bool kAdoptsContainedPicture = true;
  static constexpr Colour kBackColor = SystemColour(system_colour::kHighlight);
  static constexpr int32_t kRampMode = BarRamp::kLeftToRight;
  static std::span<const uint8_t> ThumbIcon() { return assets::ThumbVerticalIcon(); }
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kUpDown;
};

template <>
struct DrScrollBarTraits<ControlHScrollBarDR> : HorizontalTrack {
  // Its own Value writer and stepping pass Y = 0 and the thumb's offset is never negative,
  // so only a pointer press can find itself "on" the thumb.
  static float OnThumbCoordinate(float, float y) { return y; }
  static constexpr int16_t kStepButton = button::kLeft;
  static constexpr bool kStepsBeforeShortening = true;
  static constexpr bool kAdoptsContainedPicture = false;
  static constexpr Colour kBackColor = SystemColour(system_colour::kActiveCaption);
  static constexpr int32_t kRampMode = BarRamp::kTopToBottom;
  static std::span<const uint8_t> ThumbIcon() { return assets::ThumbHorizontalIcon(); }
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kLeftRight;
};

}  // namespace twipkit
