/*
 * Keeps the background colour of a control and the list of controls an owner placed in it. That
 * list is separate from the widget's children, which decide who is still present.
 */
#include "host/CompositeControl.h"

#include <algorithm>

namespace twipkit {

CompositeControl::CompositeControl(std::string name) : Widget(std::move(name), Layer::kWindowed) {}

void CompositeControl::BackColor(Colour vNewValue) {
  backColor_ = vNewValue;
  Refresh();
}

// Entries for unloaded controls stay in contained_ and are filtered out again on each call, so
// placing order is kept.
std::vector<Widget*> CompositeControl::ContainedControls() const {
  // A contained control that was unloaded is no longer among the children.
  std::vector<Widget*> present;
  for (Widget* control : contained_) {
    const bool stillHere = std::any_of(Children().begin(), Children().end(),
                                       [&](const auto& child) { return child.get() == control; });
    if (stillHere) present.push_back(control);
  }
  return present;
}

void CompositeControl::PaintSelf(PixelBuffer& frame, PixelRect, PixelRect clip) {
  frame.FillRect(clip, ColourToPixel(backColor_));
}

}  // namespace twipkit
