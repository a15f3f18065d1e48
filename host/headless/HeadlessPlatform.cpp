// SPDX-License-Identifier: MIT
#include "twipkit/host/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>

#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

HeadlessPlatform::HeadlessPlatform(int32_t screenWidth, int32_t screenHeight)
    : screenWidth_(std::max(1, screenWidth)),
      screenHeight_(std::max(1, screenHeight)),
      clip_(Desktop()) {}

void HeadlessPlatform::OpenWindow(Window& window) {
  origins_[&window] = {(screenWidth_ - window.PixelWidth()) / 2,
                       (screenHeight_ - window.PixelHeight()) / 2};
}

void HeadlessPlatform::CloseWindow(Window& window) { origins_.erase(&window); }

ScreenPoint HeadlessPlatform::WindowClientOrigin(const Window& window) const {
  const auto found = origins_.find(&window);
  return found == origins_.end() ? ScreenPoint{} : found->second;
}

void HeadlessPlatform::Present(Window& window) {
  window.ComposeFrame(IssueKey());
  ++presents_;
  if (presented_) presented_();
}

void HeadlessPlatform::ClipCursor(const ScreenRect& rect) {
  clip_ = ConfinementFor(rect, Desktop());
  PlacePointerTwips(pointerX_, pointerY_);
}

void HeadlessPlatform::GetCursorPos(ScreenPoint& point) {
  point = {SaturateTo<int32_t>(std::floor(pointerX_ / kTwipsPerPixel)),
           SaturateTo<int32_t>(std::floor(pointerY_ / kTwipsPerPixel))};
}

void HeadlessPlatform::PlacePointerTwips(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  // Held on the pixels of the clip rectangle: the last one is Right - 1.
  const double twips = kTwipsPerPixel;
  pointerX_ = std::clamp(x, clip_.Left * twips, (clip_.Right - 1) * twips);
  pointerY_ = std::clamp(y, clip_.Top * twips, (clip_.Bottom - 1) * twips);
}

}  // namespace twipkit
