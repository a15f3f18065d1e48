// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>

#include "twipkit/drawing/DrawingTool.h"
#include "twipkit/host/values/Boolean16.h"
#include "twipkit/host/values/ScreenTypes.h"

namespace twipkit {

// The state every scroll bar keeps, under the names its handlers speak of, all zero at
// creation. Value is the width of m_value and m_max (and so of the span and the mapped value),
// Large that of m_large; each bar's widths stand in the table of ScrollBarTraits.
template <typename Value, typename Large>
struct ScrollBarState {
  // The bar's own drawing tool, made by the first ramp it paints.
  std::unique_ptr<DrawingTool> m_drawingTool;
  // The cursor's clipping when the bar was initialised, given back when a drag ends, and
  // the one a drag applies.
  ScreenRect m_savedClip;
  ScreenRect m_dragClip;
  // T / L, T and L as the last Resize read them, L before the thumb was sized.
  float m_scale = 0.0f;
  float m_trackLength = 0.0f;
  float m_thumbLength = 0.0f;
  int16_t m_dragging = boolean16::kFalse;
  // From the thumb's leading edge to the pointer, taken when a press or a drag starts.
  float m_anchor = 0.0f;
  // Where along the track the next arrow step presses from.
  float m_stepPos = 0.0f;
  Value m_max = 0;
  int16_t m_min = 0;
  int16_t m_decPressed = boolean16::kFalse;
  int16_t m_incPressed = boolean16::kFalse;
  // Twips of track per arrow step.
  Large m_large = 0;
  Value m_value = 0;
};

// The DR bars keep two more: how long a held arrow box waits before it repeats, and
// whether the thumb has moved since stepping last took its position from it.
template <typename Value, typename Large>
struct DrScrollBarState : ScrollBarState<Value, Large> {
  int16_t m_delayRep = 0;
  int16_t m_thumbMoved = boolean16::kFalse;
};

}  // namespace twipkit
