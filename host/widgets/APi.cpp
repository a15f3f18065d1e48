// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/APi.h"

#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Services.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit::APi {

// Forwards pointer and blit calls to objects looked up on every call: the desktop from Services,
// widgets and picture boxes by their handle. When a lookup finds nothing, the call returns 0 and
// leaves its arguments as they were; otherwise it does the work and returns 1.
int32_t GetClipCursor(ScreenRect& lpRect) {
  Desktop* desktop = Services::GetDesktop();
  if (desktop == nullptr) return 0;
  desktop->GetClipCursor(lpRect);
  return 1;
}

int32_t ClipCursor(const ScreenRect& lpRect) {
  Desktop* desktop = Services::GetDesktop();
  if (desktop == nullptr) return 0;
  desktop->ClipCursor(lpRect);
  return 1;
}

// On entry lpPoint holds pixels relative to the widget, while the widget's offset in its window
// comes in twips. With 10 in lpPoint.x, a window origin at 200 and an offset of 150 twips (10
// pixels), the result is 220.
int32_t ClientToScreen(WindowHandle hWnd, ScreenPoint& lpPoint) {
  Desktop* desktop = Services::GetDesktop();
  Widget* widget = Widget::FromHandle(hWnd);
  Window* window = widget == nullptr ? nullptr : widget->TopLevel();
  if (desktop == nullptr || window == nullptr) return 0;
  float x = 0.0f;
  float y = 0.0f;
  widget->ClientOriginInWindow(x, y);
  const ScreenPoint origin = desktop->WindowClientOrigin(*window);
  // Summed in 64 bits, so the additions cannot overflow before the result is narrowed.
  lpPoint.x = NarrowToInt32(int64_t{lpPoint.x} + origin.x + TwipsToPixels(x));
  lpPoint.y = NarrowToInt32(int64_t{lpPoint.y} + origin.y + TwipsToPixels(y));
  return 1;
}

int32_t GetCursorPos(ScreenPoint& lpPoint) {
  Desktop* desktop = Services::GetDesktop();
  if (desktop == nullptr) return 0;
  desktop->GetCursorPos(lpPoint);
  return 1;
}

int32_t BitBlt(DeviceContext hDestDC, int32_t x, int32_t y, int32_t nWidth, int32_t nHeight,
               DeviceContext hSrcDC, int32_t xSrc, int32_t ySrc, RasterOp dwRop) {
  PictureBox* destination = PictureBox::FromDeviceContext(hDestDC);
  const PictureBox* source = PictureBox::FromDeviceContext(hSrcDC);
  if (destination == nullptr || source == nullptr) return 0;
  // Copy first so a surface blitted onto itself reads its pixels before they change.
  const PixelBuffer sourcePixels = source->Image();
  destination->Image().Blit(x, y, nWidth, nHeight, sourcePixels, xSrc, ySrc, dwRop);
  // Reports the destination rectangle, since the pixels were written past the box's own drawing
  // calls.
  destination->ImageChanged(x, y, nWidth, nHeight);
  return 1;
}

}  // namespace twipkit::APi
