// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/controls/scrollbars/ScrollTrack.h"
#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

enum class TrackOrientation { kVertical, kHorizontal };

// How geometry and coordinates read along a track and across it: a vertical track runs
// along Top, Height and Y, a horizontal one along Left, Width and X. A bar's code speaks of
// along and across only, and its orientation says which is which.
template <TrackOrientation Orientation>
class TrackAxis {
  static constexpr bool kVertical = Orientation == TrackOrientation::kVertical;

 public:
  // Position and extent of a widget in its container, along and across the track.
  static float Along(const Widget& w) { return kVertical ? w.Top() : w.Left(); }
  static float Across(const Widget& w) { return kVertical ? w.Left() : w.Top(); }
  static float Length(const Widget& w) { return kVertical ? w.Height() : w.Width(); }
  static float Breadth(const Widget& w) { return kVertical ? w.Width() : w.Height(); }
  static void Along(Widget& w, float v) { kVertical ? w.Top(v) : w.Left(v); }
  static void Across(Widget& w, float v) { kVertical ? w.Left(v) : w.Top(v); }
  static void Length(Widget& w, float v) { kVertical ? w.Height(v) : w.Width(v); }
  static void Breadth(Widget& w, float v) { kVertical ? w.Width(v) : w.Height(v); }
  // All four at once, as one move of the widget.
  static void Place(Widget& w, float along, float across, float length, float breadth) {
    w.Move(X(along, across), Y(along, across), X(length, breadth), Y(length, breadth));
  }

  // The x and y of a point (or the width and height of an extent) given along and across.
  static float X(float along, float across) { return kVertical ? across : along; }
  static float Y(float along, float across) { return kVertical ? along : across; }
  // The pointer's coordinate along the track.
  static float AlongOf(float x, float y) { return kVertical ? y : x; }

  // A point in pixels given along and across.
  static ScreenPoint Point(int32_t along, int32_t across) {
    return kVertical ? ScreenPoint{across, along} : ScreenPoint{along, across};
  }
  static int32_t AlongOf(ScreenPoint point) { return kVertical ? point.y : point.x; }
  static int32_t AcrossOf(ScreenPoint point) { return kVertical ? point.x : point.y; }
  static ScreenRect ToScreen(const ScrollTrack::TrackRect& r) {
    if (kVertical) return {r.acrossStart, r.alongStart, r.acrossEnd, r.alongEnd};
    return {r.alongStart, r.acrossStart, r.alongEnd, r.acrossEnd};
  }
  static ScrollTrack::TrackRect FromScreen(const ScreenRect& r) {
    if (kVertical) return {r.Top, r.Bottom, r.Left, r.Right};
    return {r.Left, r.Right, r.Top, r.Bottom};
  }
};

using VerticalTrack = TrackAxis<TrackOrientation::kVertical>;
using HorizontalTrack = TrackAxis<TrackOrientation::kHorizontal>;

}  // namespace twipkit
