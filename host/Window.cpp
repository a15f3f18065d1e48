/*
 * Holds a top-level window's colour, caption and shown state, and composes its frame: background
 * first, then the children in paint order over it.
 */
#include "host/Window.h"

#include <algorithm>

#include "host/Numeric.h"

namespace twipkit {

Window::Window(std::string name) : Widget(std::move(name), Layer::kWindowed) {}

void Window::Caption(std::string vNewValue) { caption_ = std::move(vNewValue); }

void Window::BackColor(Colour vNewValue) {
  backColor_ = vNewValue;
  Invalidate();
}

// shown_ is set before NotifyShown, so code run by the notification finds the window already
// marked.
void Window::MarkShown() {
  shown_ = true;
  Invalidate();
  NotifyShown();
}

// A negative size counts as 0, so the frame never gets a negative dimension.
int32_t Window::PixelWidth() const { return std::max(0, TwipsToPixels(Width())); }
int32_t Window::PixelHeight() const { return std::max(0, TwipsToPixels(Height())); }

const PixelBuffer& Window::ComposeFrame() {
  frame_.Resize(PixelWidth(), PixelHeight(), ColourToPixel(backColor_));
  // The window itself sits at the frame's origin whatever its Left and Top say.
  const PixelRect all = frame_.Bounds();
  PaintSelf(frame_, all, all);
  for (Widget* child : PaintOrder()) child->PaintTree(frame_, 0, 0, all);
  dirty_ = false;
  return frame_;
}

void Window::PaintSelf(PixelBuffer& frame, PixelRect, PixelRect clip) {
  frame.FillRect(clip, ColourToPixel(backColor_));
}

}  // namespace twipkit
