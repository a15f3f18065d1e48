// SPDX-License-Identifier: MIT
#include "twipkit/host/runtime/PointerDispatcher.h"

#include <cmath>

#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Finds the widget for each pointer event and raises the event in coordinates local to it. A press
// stores its target's handle as the capture and adds its button to a mask of held ones; while the
// mask is not zero and the handle still leads to a widget in a window, moves and releases go
// there, and otherwise a hit test decides. Press, Move and Release tell the tap, remember the
// position for ReleaseUnheard and then deliver. Handlers may unload widgets, so the capture is
// looked up again after an event is raised.
Widget* HitIn(Widget& container, int32_t originX, int32_t originY, PixelRect clip, int32_t px,
              int32_t py) {
  const auto order = container.PaintOrder();
  // Reverse paint order tries the frontmost child first; a child skipped below takes its whole
  // subtree with it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Widget& child = **it;
    if (!child.Visible() || !child.TakesPointer()) continue;
    const PixelRect bounds = Intersect(child.PixelBounds(originX, originY), clip);
    if (px < bounds.left || px >= bounds.right || py < bounds.top || py >= bounds.bottom) continue;
    const PixelRect outer = child.PixelBounds(originX, originY);
    // Taken from the unclipped bounds, so clipping does not shift the children: with outer left
    // 10, clip left 20 and a border of 2 pixels, they are placed from 12, not 22.
    const PixelRect client = Inset(outer, TwipsToPixels(child.BorderTwips()));
    if (Widget* inner = HitIn(child, client.left, client.top, Intersect(client, bounds), px, py)) {
      return inner;
    }
    return &child;
  }
  return nullptr;
}

void Deliver(PointerEvent Widget::*event, Widget& widget, float x, float y, int16_t buttons,
             int16_t shift) {
  float originX = 0.0f;
  float originY = 0.0f;
  widget.ClientOriginInWindow(originX, originY);
  // The parent's scale sets the unit: x 600 with origin 120 and unit 15 gives 32. A widget without
  // a parent gets twips.
  const float unit = widget.Parent() != nullptr ? widget.Parent()->ScaleUnitTwips() : 1.0f;
  float localX = (x - originX) / unit;
  float localY = (y - originY) / unit;
  (widget.*event).Raise(buttons, shift, localX, localY);
}

int32_t ToPixel(float twips) {
  // Floor, not truncation: a point just left of the origin must give pixel -1, as 0 would hit the
  // first column.
  return SaturateTo<int32_t>(std::floor(double{twips} / kTwipsPerPixel));
}

}  // namespace

Widget* PointerDispatcher::HitTest(Window& window, float x, float y) {
  const PixelRect all = {0, 0, window.PixelWidth(), window.PixelHeight()};
  Widget* hit = HitIn(window, 0, 0, all, ToPixel(x), ToPixel(y));
  return hit != nullptr ? hit : &window;
}

Widget* PointerDispatcher::Captured() const {
  Widget* widget = Widget::FromHandle(capture_);
  return widget != nullptr && widget->TopLevel() != nullptr ? widget : nullptr;
}

Widget* PointerDispatcher::Target(Window& window, float x, float y) const {
  // A second button pressed during a capture therefore goes to the widget already captured,
  // wherever the pointer is.
  Widget* captured = held_ != 0 ? Captured() : nullptr;
  return captured != nullptr ? captured : HitTest(window, x, y);
}

void PointerDispatcher::Remember(Window& window, float x, float y) {
  lastWindow_ = window.hWnd();
  lastX_ = x;
  lastY_ = y;
}

void PointerDispatcher::Press(Window& window, float x, float y, int16_t button, int16_t shift) {
  if (tap_ != nullptr) tap_->Pressed(window, x, y, button, shift);
  Remember(window, x, y);
  Widget& target = *Target(window, x, y);
  capture_ = target.hWnd();
  held_ = static_cast<int16_t>(held_ | button);
  if (onPress_) onPress_(target);
  Deliver(&Widget::MouseDown, target, x, y, button, shift);
  // Looked up again because the hook or a MouseDown handler may have unloaded the target. These
  // coordinates stay in twips, without the scaling Deliver applies.
  if (Widget* still = Captured()) {
    float originX = 0.0f;
    float originY = 0.0f;
    still->ClientOriginInWindow(originX, originY);
    still->PointerPressed(x - originX, y - originY, button, shift);
  }
}

void PointerDispatcher::Move(Window& window, float x, float y, int16_t buttons, int16_t shift) {
  if (tap_ != nullptr) tap_->Moved(window, x, y, buttons, shift);
  Remember(window, x, y);
  // A buttonless move means every release happened, even ones the platform never reported.
  if (buttons == 0) {
    held_ = 0;
    capture_ = 0;
  }
  Widget* captured = held_ != 0 ? Captured() : nullptr;
  Widget& target = captured != nullptr ? *captured : *HitTest(window, x, y);
  Deliver(&Widget::MouseMove, target, x, y, buttons, shift);
  // The drag is passed on only if the MouseMove handlers left this widget captured.
  if (captured != nullptr && Captured() == captured) {
    float originX = 0.0f;
    float originY = 0.0f;
    captured->ClientOriginInWindow(originX, originY);
    captured->PointerDragged(x - originX, y - originY, buttons);
  }
}

void PointerDispatcher::Release(Window& window, float x, float y, int16_t button, int16_t shift) {
  if (tap_ != nullptr) tap_->Released(window, x, y, button, shift);
  // Split from ReleaseButton so that ReleaseUnheard can release buttons without the tap hearing
  // each one as a Released as well.
  ReleaseButton(window, x, y, button, shift);
}

void PointerDispatcher::ReleaseButton(Window& window, float x, float y, int16_t button,
                                      int16_t shift) {
  Remember(window, x, y);
  Widget* pressed = held_ != 0 ? Captured() : nullptr;
  Widget& target = pressed != nullptr ? *pressed : *HitTest(window, x, y);
  held_ = static_cast<int16_t>(held_ & ~button);
  Deliver(&Widget::MouseUp, target, x, y, button, shift);
  // The capture lasts until the last button is up. With left and right held, releasing left first
  // gives no Click because right is still down, and releasing right then gives none because it is
  // not the left button.
  const bool released = held_ == 0;
  if (released) capture_ = 0;
  // The handlers may have unloaded the widget; a click needs it still in the window.
  if (pressed != nullptr && released && button == button::kLeft &&
      HitTest(window, x, y) == pressed) {
    pressed->Click.Raise();
  }
}

void PointerDispatcher::ReleaseUnheard(int16_t buttons, int16_t shift) {
  if (tap_ != nullptr) tap_->ReleasedUnheard(buttons, shift);
  // One release a button, as the platform would have given them; the buttons of a window
  // that is gone are only forgotten.
  for (const int16_t button : {button::kLeft, button::kRight, button::kMiddle}) {
    if ((held_ & buttons & button) == 0) continue;
    // The cast gives null both for a handle that finds nothing and for a widget that is not a
    // window.
    if (auto* window = dynamic_cast<Window*>(Widget::FromHandle(lastWindow_))) {
      ReleaseButton(*window, lastX_, lastY_, button, shift);
    } else {
      held_ = static_cast<int16_t>(held_ & ~button);
      if (held_ == 0) capture_ = 0;
    }
  }
}

void PointerDispatcher::Wheel(Window& window, float x, float y, float notches) {
  if (tap_ != nullptr) tap_->Wheeled(window, x, y, notches);
  const int32_t whole = wheel_.Add(notches);
  // Turning 0.5 twice does nothing the first time; wheel_ keeps the part and the second call
  // passes on one notch.
  if (whole == 0) return;
  Widget* over = HitTest(window, x, y);
  // A handler may unload widgets on the way; those that left the window hear no more.
  const auto inWindow = [&window](Widget* widget) { return widget->TopLevel() == &window; };
  for (Widget* container : over->Containers()) {
    if (inWindow(container) && container->WheelOverPart(*over, whole)) return;
  }
  // If no container took the turn, it climbs from the widget under the pointer through its parents
  // until one uses it.
  for (Widget* widget = over; widget != nullptr && inWindow(widget); widget = widget->Parent()) {
    if (widget->WheelTurned(whole)) return;
  }
}

}  // namespace twipkit
