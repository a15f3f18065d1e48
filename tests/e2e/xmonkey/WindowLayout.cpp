// SPDX-License-Identifier: MIT
#include "WindowLayout.h"

#include <array>

namespace twipkit::xmonkey {
namespace {

// Window pixels from the programs' layouts (twips / 15).
const std::array<WindowLayout, 2> kLayouts = {{
    {"demo",
     {
         {"vertical bar", {536, 8, 29, 297}, true, 30, 4},
         {"horizontal bar", {40, 276, 465, 29}, false, 30, 3},
         {"text box bar", {234, 30, 19, 188}, true, 19, 2},
         // Only there while the combo's panel is open.
         {"combo list bar", {454, 83, 18, 150}, true, 18, 1},
     },
     {
         {453, 64, 19, 19},   // the combo's drop button
         {316, 64, 137, 19},  // its text field
         {316, 32, 156, 19},  // the one-line text box
         {48, 30, 186, 188},  // the scrolled text
     }},
    {"gallery",
     {
         {"container bar", {435, 8, 25, 320}, true, 30, 4},
         {"plain vertical bar", {476, 8, 27, 240}, true, 30, 2},
         {"plain horizontal bar", {476, 323, 280, 32}, false, 30, 2},
     },
     {
         {8, 8, 420, 347},  // the container's lines
     }},
}};

}  // namespace

Rect Bar::Track() const {
  if (vertical) return {rect.left, rect.top + box, rect.width, rect.height - 2 * box};
  return {rect.left + box, rect.top, rect.width - 2 * box, rect.height};
}

Rect Bar::LowBox() const {
  if (vertical) return {rect.left, rect.top, rect.width, box};
  return {rect.left, rect.top, box, rect.height};
}

Rect Bar::HighBox() const {
  if (vertical) return {rect.left, rect.Bottom() - box, rect.width, box};
  return {rect.Right() - box, rect.top, box, rect.height};
}

const WindowLayout* FindLayout(std::string_view name) {
  for (const WindowLayout& layout : kLayouts) {
    if (name == layout.name) return &layout;
  }
  return nullptr;
}

}  // namespace twipkit::xmonkey
