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

// shown_ is set before NotifyShown, so Shown() already answers true in whatever the notification
// runs.
void Window::MarkShown(const ToolkitKey&) {
  shown_ = true;
  Invalidate();
  NotifyShown();
}

void Window::Invalidate() { Invalidate({0, 0, PixelWidth(), PixelHeight()}); }

// Damage is cut to the window before it is recorded: in a window of 200 by 100 pixels, {150, 80,
// 260, 140} is kept as {150, 80, 200, 100}.
void Window::Invalidate(PixelRect area) {
  damage_.Add(Intersect(area, {0, 0, PixelWidth(), PixelHeight()}));
}

// A negative Width or Height counts as no pixels, so the rectangles built from these sizes never
// end before they begin.
int32_t Window::PixelWidth() const { return std::max(0, TwipsToPixels(Width())); }
int32_t Window::PixelHeight() const { return std::max(0, TwipsToPixels(Height())); }

void Window::Scale(DeviceScale scale, const ToolkitKey&) {
  if (scale == scale_) return;
  scale_ = scale;
  Invalidate();
}

const PixelBuffer& Window::ComposeFrame(const ToolkitKey& key) {
  const int32_t width = scale_.DeviceSize(PixelWidth());
  const int32_t height = scale_.DeviceSize(PixelHeight());
  // A new buffer has lost the earlier picture, so the whole window has to be damaged before the
  // loop below reads the rectangles.
  if (frame_.Width() != width || frame_.Height() != height) {
    frame_ = PixelBuffer(width, height);
    Invalidate();
  }
  for (const PixelRect& area : damage_.Rects()) ComposeBand(frame_, 0, area, scale_, key);
  // Clearing the damage must wait until the loop is done, since the loop walks the damage's own
  // list.
  Presented(key);
  return frame_;
}

void Window::ComposeBand(PixelBuffer& band, int32_t top, PixelRect area, const ToolkitKey& key) {
  ComposeBand(band, top, area, DeviceScale(), key);
}

void Window::ComposeBand(PixelBuffer& band, int32_t top, PixelRect area, const DeviceScale& scale,
                         const ToolkitKey&) {
  // A band that misses the window paints nothing; one that meets it has a top the sums
  // below cannot overflow with.
  if (int64_t{top} + band.Height() <= 0 || top >= PixelHeight()) return;
  // The window itself sits at the origin whatever its Left and Top say.
  const PixelRect bounds = {0, -top, PixelWidth(), PixelHeight() - top};
  area = Intersect(area, {0, 0, PixelWidth(), PixelHeight()});
  // Window rows become band rows by subtracting top: with top 40, window rows 50 to 60 are band
  // rows 10 to 20. The bounds and the children's origin are shifted alike.
  const PixelRect inBand = {area.left, area.top - top, area.right, area.bottom - top};
  Canvas canvas(band, DeviceMapping(scale, top));
  const PixelRect clip = Intersect(canvas.Bounds(), inBand);
  if (clip.Empty()) return;
  PaintSelf(canvas, bounds, clip);
  PaintChildren(canvas, 0, -top, clip);
  if (!cuesShown_) return;
  const PixelRect cue = CueBounds();
  // The cue comes last, over the children. Shifting its rows by top loses whether a window row was
  // odd or even, so the low bit of top is passed along: 0 for top 40, 1 for top 41.
  PaintFocusCue(canvas, {cue.left, cue.top - top, cue.right, cue.bottom - top}, clip, top & 1);
}

void Window::FocusCue(const Widget* focused, const ToolkitKey&) {
  // CueBounds follows cueWidget_, so the old outline has to be marked before the handle changes
  // and the new one after it.
  InvalidateCue();
  const bool outlined = focused != nullptr && !focused->ShowsFocusItself();
  cueWidget_ = outlined ? focused->hWnd() : 0;
  InvalidateCue();
}

void Window::ShowFocusCues(const ToolkitKey&) {
  if (cuesShown_) return;
  // The flag goes first: InvalidateCue marks nothing while it is false.
  cuesShown_ = true;
  InvalidateCue();
}

PixelRect Window::CueBounds() const {
  Widget* widget = FromHandle(cueWidget_);
  // The handle may no longer lead to a widget, or lead to one that is detached or in another
  // window; then there is no cue here.
  if (widget == nullptr || widget->TopLevel() != this) return {};
  return widget->VisibleWindowPixelBounds();
}

// Until the keyboard is used nothing is drawn, so nothing needs repainting either.
void Window::InvalidateCue() {
  if (cuesShown_) Invalidate(CueBounds());
}

void Window::PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) {
  FillUnderChildren(canvas, bounds, clip, ColourToPixel(backColor_));
}

}  // namespace twipkit
