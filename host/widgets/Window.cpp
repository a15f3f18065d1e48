// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/Window.h"

#include <algorithm>

#include "twipkit/host/pixels/FocusCue.h"
#include "twipkit/host/values/Numeric.h"

namespace twipkit {

Window::Window(std::string name) : Widget(std::move(name), Layer::kWindowed) {}

void Window::Caption(std::string vNewValue) { caption_ = std::move(vNewValue); }

void Window::BackColor(Colour vNewValue) {
  backColor_ = vNewValue;
  Invalidate();
}

void Window::MarkShown(const ToolkitKey&) {
  shown_ = true;
  Invalidate();
  NotifyShown();
}

void Window::Invalidate() { Invalidate({0, 0, PixelWidth(), PixelHeight()}); }

void Window::Invalidate(PixelRect area) {
  damage_.Add(Intersect(area, {0, 0, PixelWidth(), PixelHeight()}));
}

int32_t Window::PixelWidth() const { return std::max(0, TwipsToPixels(Width())); }
int32_t Window::PixelHeight() const { return std::max(0, TwipsToPixels(Height())); }

const PixelBuffer& Window::ComposeFrame(const ToolkitKey& key) {
  if (frame_.Width() != PixelWidth() || frame_.Height() != PixelHeight()) {
    frame_ = PixelBuffer(PixelWidth(), PixelHeight());
    Invalidate();
  }
  for (const PixelRect& area : damage_.Rects()) ComposeBand(frame_, 0, area, key);
  Presented(key);
  return frame_;
}

void Window::ComposeBand(PixelBuffer& band, int32_t top, PixelRect area, const ToolkitKey&) {
  // A band that misses the window paints nothing; one that meets it has a top the sums
  // below cannot overflow with.
  if (int64_t{top} + band.Height() <= 0 || top >= PixelHeight()) return;
  // The window itself sits at the origin whatever its Left and Top say.
  const PixelRect bounds = {0, -top, PixelWidth(), PixelHeight() - top};
  area = Intersect(area, {0, 0, PixelWidth(), PixelHeight()});
  const PixelRect inBand = {area.left, area.top - top, area.right, area.bottom - top};
  const PixelRect clip = Intersect(band.Bounds(), inBand);
  if (clip.Empty()) return;
  PaintSelf(band, bounds, clip);
  PaintChildren(band, 0, -top, clip);
  if (!cuesShown_) return;
  const PixelRect cue = CueBounds();
  PaintFocusCue(band, {cue.left, cue.top - top, cue.right, cue.bottom - top}, clip, top & 1);
}

void Window::FocusCue(const Widget* focused, const ToolkitKey&) {
  InvalidateCue();
  const bool outlined = focused != nullptr && !focused->ShowsFocusItself();
  cueWidget_ = outlined ? focused->hWnd() : 0;
  InvalidateCue();
}

void Window::ShowFocusCues(const ToolkitKey&) {
  if (cuesShown_) return;
  cuesShown_ = true;
  InvalidateCue();
}

PixelRect Window::CueBounds() const {
  Widget* widget = FromHandle(cueWidget_);
  if (widget == nullptr || widget->TopLevel() != this) return {};
  return widget->VisibleWindowPixelBounds();
}

// Until the keyboard is used nothing is drawn, so nothing needs repainting either.
void Window::InvalidateCue() {
  if (cuesShown_) Invalidate(CueBounds());
}

void Window::PaintSelf(PixelBuffer& frame, PixelRect bounds, PixelRect clip) {
  FillUnderChildren(frame, bounds, clip, ColourToPixel(backColor_));
}

}  // namespace twipkit
