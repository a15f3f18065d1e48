// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

#include "Geometry.h"

namespace twipkit::xmonkey {

// A scroll bar of a window: its whole rectangle in window pixels and the length of each
// arrow box along it; the track lies between the boxes.
struct Bar {
  const char* name;
  Rect rect;
  bool vertical;
  int box;
  // How often the monkey picks it, against the window's other bars.
  int weight;

  Rect Track() const;
  Rect LowBox() const;
  Rect HighBox() const;
};

// What the monkey aims at in a window besides its client area: its bars and a few other
// spots worth a press.
struct WindowLayout {
  const char* name;
  std::vector<Bar> bars;
  std::vector<Rect> spots;
};

// The layout of "demo" or "gallery", or null.
const WindowLayout* FindLayout(std::string_view name);

}  // namespace twipkit::xmonkey
