// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/CompositeControl.h"

namespace twipkit {

// Keeps the background and the list of contained controls, and settles whether the control itself
// can hold the focus. Contained controls are remembered by handle and looked up when asked for.
CompositeControl::CompositeControl(std::string name) : Widget(std::move(name), Layer::kWindowed) {}

void CompositeControl::BackColor(Colour vNewValue) {
  backColor_ = vNewValue;
  Refresh();
}

std::vector<Widget*> CompositeControl::ContainedControls() const {
  // A contained control that was unloaded is no longer here.
  std::vector<Widget*> present;
  for (const WindowHandle handle : contained_) {
    Widget* control = FromHandle(handle);
    // The parent is checked too, so a control that now sits in another container is left out.
    if (control != nullptr && control->Parent() == this) present.push_back(control);
  }
  return present;
}

namespace {

// Searches the whole subtree, depth first, and stops at the first taker.
bool AnyTakesFocus(const Widget& widget) {
  for (const auto& child : widget.Children()) {
    if (child->TakesFocus() || AnyTakesFocus(*child)) return true;
  }
  return false;
}

}  // namespace

bool CompositeControl::TakesFocus() const { return !AnyTakesFocus(*this); }

void CompositeControl::PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) {
  FillUnderChildren(canvas, bounds, clip, ColourToPixel(backColor_));
}

PixelRect CompositeControl::OpaqueArea(PixelRect bounds) const { return bounds; }

}  // namespace twipkit
