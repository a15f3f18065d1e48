#pragma once

#include <cstdint>

#include "drawing/ArrowFan.h"
#include "drawing/BarRamp.h"
#include "host/values/Colour.h"
#include "scrollbars/TrackAxis.h"

namespace twipkit {

class ControlVScrollBar;
class ControlHScrollBar;

// Everything that sets the plain bars apart, from each other and from the DR bars, and
// nothing else: the rest is written once, along the track, in PlainScrollBarBehaviour and
// ScrollTrack. The DR column is there for comparison; its own table is DrScrollBarTraits.
//
// | aspect            | DR bars                | ControlVScrollBar      | ControlHScrollBar      |
// |-------------------|------------------------|------------------------|------------------------|
// | axis              | V: Top, Height, Y; H:  | Top, Height, Y         | Left, Width, X         |
// |                   | Left, Width, X         |                        |                        |
// | m_value, Change,  | V 32 bits, H 16 bits   | 16 bits                | 16 bits                |
// | m_max, span,      |                        |                        |                        |
// | mapping           |                        |                        |                        |
// | m_large, Large    | V float, H int32_t     | int16_t                | int16_t                |
// | PointerOffset     | (T - o) - (T - p)      | p - o                  | p - o                  |
// | press in the      | kept where the thumb   | always centred, at p - | as vertical            |
// | middle zone       | lies along the track   | anchor with anchor p - |                        |
// |                   | (not for steps, nor H  | (p - L/2); value not   |                        |
// |                   | Value writes), else    | clamped                |                        |
// |                   | centred at p - L/2;    |                        |                        |
// |                   | value clamped          |                        |                        |
// | Change raised     | when the value changes | after every press,     | as vertical            |
// |                   |                        | drag move and step     |                        |
// | m_stepPos         | the thumb's centre     | the last pointer       | as vertical            |
// |                   | after a drag, else     | position: every press, |                        |
// |                   | where steps left it    | Value write and        |                        |
// |                   |                        | primary-button move    |                        |
// | step press        | centres the thumb      | button 1, X 0, Y the   | button 1, X the        |
// |                   |                        | position               | position, Y 0          |
// | arrow box press   | flag, Timer1 at        | flag, TimerRep at 50   | flag only              |
// |                   | DelayRep, green face,  | ms, a step             |                        |
// |                   | a step                 |                        |                        |
// | arrow box release | flag, Timer1 off,      | flag, TimerRep off     | flag only              |
// |                   | black face             |                        |                        |
// | timer tick        | V: 1 ms, then a step;  | TimerRep: 1 ms, then a | Timer1 (polling): a    |
// |                   | H: a step, then 1 ms   | step                   | step                   |
// | Enabled (write)   | none                   | TimerRep on or off, at | Timer1 on or off, at 1 |
// |                   |                        | 1 ms                   | ms: the boxes need it  |
// | thumb             | an image, sized across | a transparent label W  | an image, 480 x 480,   |
// |                   | by the scale           | x 405; its face is     | natural size and       |
// |                   |                        | drawn on the track     | centred while track    |
// |                   |                        |                        | height / scale < H,    |
// |                   |                        |                        | else stretched to H    |
// | thumb moved       | the image refreshed    | the whole track ramp,  | the image refreshed    |
// |                   |                        | then the face through  |                        |
// |                   |                        | its mask               |                        |
// | track length      | the bar's own when the | H - 900, whatever its  | W - 900, whatever its  |
// |                   | boxes do not fit       | sign                   | sign                   |
// | own background    | V highlight, H active  | button face            | active border          |
// |                   | caption                |                        |                        |
// | ramp              | V mode 0, H mode 2     | mode 0, left to right  | mode 3, bottom to top  |
// | arrows            | 150 twips, centred, in | 240, 90 in, up and     | 240, 90 in, left and   |
// |                   | a palette colour       | down, palette colour 0 | right, the box's       |
// |                   |                        |                        | foreground             |
// | pressed look      | green arrow            | none                   | none                   |
// | children, in      |                        | picFace, PictImg       | Timer1, PictDroite,    |
// | order             |                        | (LblSlider,            | PictGauche, PictImg    |
// |                   |                        | ImgCurseur), PictHaut, | (LblSlider,            |
// |                   |                        | PictBas, TimerRep      | ImgCurseur)            |
//
// The widths, the thumbs and the children are the bars' own members, declared in order;
// the rest is below.
template <typename Bar>
struct PlainScrollBarTraits;

template <>
struct PlainScrollBarTraits<ControlVScrollBar> : VerticalTrack {
  static constexpr Colour kBackColor = SystemColour(system_colour::kButtonFace);
  static constexpr int32_t kRampMode = BarRamp::kLeftToRight;
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kUpDown;
  static constexpr bool kArrowsInPaletteColour = true;
  static constexpr bool kDrawsFace = true;
};

template <>
struct PlainScrollBarTraits<ControlHScrollBar> : HorizontalTrack {
  static constexpr Colour kBackColor = SystemColour(system_colour::kActiveBorder);
  static constexpr int32_t kRampMode = BarRamp::kBottomToTop;
  static constexpr ArrowFan::Axis kArrowAxis = ArrowFan::Axis::kLeftRight;
  static constexpr bool kArrowsInPaletteColour = false;
  static constexpr bool kDrawsFace = false;
};

}  // namespace twipkit
