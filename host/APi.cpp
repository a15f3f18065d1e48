/*
 * Free functions over the current Host that report success as 1 and a missing host, widget or
 * picture as 0. The cursor calls pass straight through to the host's Platform. ClientToScreen adds
 * the widget's offset to the window's place on the screen, and BitBlt works on PictureBox images
 * without needing a host.
 */
#include "host/APi.h"

#include "host/Host.h"
#include "host/Numeric.h"
#include "host/Window.h"

namespace twipkit::APi {

int32_t GetClipCursor(ScreenRect& lpRect) {
  Host* host = Host::Current();
  if (host == nullptr) return 0;
  host->GetPlatform().GetClipCursor(lpRect);
  return 1;
}

int32_t ClipCursor(const ScreenRect& lpRect) {
  Host* host = Host::Current();
  if (host == nullptr) return 0;
  host->GetPlatform().ClipCursor(lpRect);
  return 1;
}

// lpPoint is changed only on success. A null widget also leaves window null, so the single check
// below covers both before widget is used.
int32_t ClientToScreen(WindowHandle hWnd, ScreenPoint& lpPoint) {
  Host* host = Host::Current();
  Widget* widget = Widget::FromHandle(hWnd);
  Window* window = widget == nullptr ? nullptr : widget->TopLevel();
  if (host == nullptr || window == nullptr) return 0;
  float x = 0.0f;
  float y = 0.0f;
  widget->ClientOriginInWindow(x, y);
  const ScreenPoint origin = host->GetPlatform().WindowClientOrigin(*window);
  // Summed in 64 bits, then narrowed. Point 5, window origin 100 and a 300 twip offset (20 pixels)
  // give 125.
  lpPoint.x = NarrowToInt32(int64_t{lpPoint.x} + origin.x + TwipsToPixels(x));
  lpPoint.y = NarrowToInt32(int64_t{lpPoint.y} + origin.y + TwipsToPixels(y));
  return 1;
}

int32_t GetCursorPos(ScreenPoint& lpPoint) {
  Host* host = Host::Current();
  if (host == nullptr) return 0;
  host->GetPlatform().GetCursorPos(lpPoint);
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
  destination->ImageChanged();
  return 1;
}

}  // namespace twipkit::APi
