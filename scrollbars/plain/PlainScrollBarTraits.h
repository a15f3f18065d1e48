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
// | aspect                  | DR bars                   | ControlVScrollBar      |
// ControlHScrollBar      |
// |-------------------------|---------------------------|------------------------|------------------------|
// | axis: offset, length, p | V: Top, Height, Y;        | Top, Height, Y         | Left, Width, X |
// |                         | H: Left, Width, X         |                        | | | m_value,
// Change, m_max, | V 32 bits, H 16 bits      | 16 bits                | 16 bits                | |
// the span, the mapping   |                           |                        | | | m_large, Large
// | V float, H int32_t        | int16_t                | int16_t                | | PointerOffset
// | (T - o) - (T - p)         | p - o                  | p - o                  | | press in the
// middle     | kept where the thumb lies | always centred, at     | as vertical            | | zone
// | (V: not for button 255),  | p - anchor with anchor |                        | | | else centred
// at p - L/2   | p - (p - L/2); value   |                        | |                         | |
// not clamped            |                        | | Change raised           | when the value
// changes    | after every press,     | as vertical            | |                         | | drag
// move and step     |                        | | m_stepPos               | the thumb's centre after
// | the last pointer       | as vertical            | |                         | a drag, else
// where steps  | position: every press, |                        | |                         | left
// it                   | Value write and        |                        | | | | primary-button
// move    |                        | | step press              | V button 255, H button 1  | button
// 1, X 0, Y pos   | button 1, X pos, Y 0   | | arrow box press         | flag, Timer1 at DelayRep,
// | flag, TimerRep at      | flag only              | |                         | green face, one
// step      | 50 ms, one step        |                        | | arrow box release       | flag,
// Timer1 off, black   | flag, TimerRep off     | flag only              | | timer tick | V interval
// 1 ms, then a   | TimerRep: interval     | Timer1: a step, on     | |                         |
// step; H the other way     | 1 ms, then a step      | every tick (polling)   | | Enabled (write)
// | none                      | TimerRep on/off, 1 ms  | Timer1 on/off, 1 ms:   | | | | | the boxes
// need it      | | thumb                   | an image, sized across    | a transparent label    |
// an image, 480 x 480:   | |                         | by the scale              | W x 405; its
// face is   | unstretched (natural   | |                         |                           |
// drawn on the track     | size, centred) when    | |                         | | | track height /
// scale < | |                         |                           |                        | H,
// else stretched to H | | thumb moved             | the image refreshed       | whole track ramp,
// then | the image refreshed    | |                         |                           | the face
// (two masked   |                        | |                         |                           |
// transfers)             |                        | | track length            | the bar's own when
// both   | H - 900, whatever      | W - 900, whatever      | |                         | boxes do
// not fit          | its sign               | its sign               | | own background          |
// V highlight, H active     | button face            | active border          | | | caption | | |
// | ramp                    | V mode 0, H mode 2        | mode 0, left to right  | mode 3, bottom
// to top  | | arrows                  | 150 twips, centred,       | 240, 90 along, up and  | 240,
// 90 along, left    | |                         | palette colour            | down, palette colour
// | and right, the box's   | |                         |                           | | foreground
// colour      | | pressed look            | green arrow               | none                   |
// none                   | | children, in order      |                           | picFace, PictImg
// | Timer1, PictDroite,    | |                         |                           | (LblSlider, |
// PictGauche, PictImg    | |                         |                           | ImgCurseur),
// PictHaut, | (LblSlider,            | |                         |                           |
// PictBas, TimerRep      | ImgCurseur)            |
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
