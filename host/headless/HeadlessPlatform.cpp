// SPDX-License-Identifier: MIT
#include "twipkit/host/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>

#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

// Both clip rectangles are computed from the size and scale, so those members must be declared
// first. A side of at least 1 leaves the pointer a pixel to stand on.
HeadlessPlatform::HeadlessPlatform(int32_t screenWidth, int32_t screenHeight, DeviceScale scale)
    : screenWidth_(std::max(1, screenWidth)),
      screenHeight_(std::max(1, screenHeight)),
      scale_(scale),
      clip_(Desktop()),
      logicalClip_(LogicalDesktop()) {}

void HeadlessPlatform::OpenWindow(Window& window) {
  window.Scale(scale_, IssueKey());
  // Centred in device pixels: 400 on a 1920 screen starts at 760. A window larger than the screen
  // gets a negative origin.
  origins_[&window] = {(screenWidth_ - scale_.DeviceSize(window.PixelWidth())) / 2,
                       (screenHeight_ - scale_.DeviceSize(window.PixelHeight())) / 2};
}

void HeadlessPlatform::CloseWindow(Window& window) { origins_.erase(&window); }

ScreenPoint HeadlessPlatform::WindowClientOrigin(const Window& window) const {
  const auto found = origins_.find(&window);
  return found == origins_.end() ? ScreenPoint{} : scale_.ToLogical(found->second);
}

void HeadlessPlatform::Present(Window& window) {
  window.ComposeFrame(IssueKey());
  // Counted before the callback, which therefore sees its own frame in Presents.
  ++presents_;
  if (presented_) presented_();
}

void HeadlessPlatform::ClipCursor(const ScreenRect& rect) {
  const ScreenRect desktop = LogicalDesktop();
  logicalClip_ = ConfinementFor(rect, desktop);
  // For the full desktop the device clip is taken from the screen size itself, not mapped back
  // through the scale.
  clip_ = logicalClip_ == desktop ? Desktop() : scale_.ToDevice(logicalClip_);
  // Pulls a pointer now outside into the new rectangle.
  PlacePointerTwips(pointerX_, pointerY_);
}

void HeadlessPlatform::GetCursorPos(ScreenPoint& point) {
  // Floor, not truncation: 29 twips is pixel 1.
  point = {SaturateTo<int32_t>(std::floor(pointerX_ / kTwipsPerPixel)),
           SaturateTo<int32_t>(std::floor(pointerY_ / kTwipsPerPixel))};
}

void HeadlessPlatform::PlacePointerTwips(double x, double y) {
  // A NaN would pass through std::clamp, as its comparisons are all false.
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // Held on the pixels of the clip rectangle: the last one is Right - 1. The device pixels
  // held are exactly those of the logical ones.
  const double twips = kTwipsPerPixel;
  pointerX_ = std::clamp(x, logicalClip_.Left * twips, (logicalClip_.Right - 1) * twips);
  pointerY_ = std::clamp(y, logicalClip_.Top * twips, (logicalClip_.Bottom - 1) * twips);
}

}  // namespace twipkit
