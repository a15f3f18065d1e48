// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"
#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Widget.h"

// The desktop's pointer and blit services, answered by the running host's platform.
// Results are returned as the desktop returns them; the controls ignore them.
namespace twipkit::APi {

TWIPKIT_API int32_t GetClipCursor(ScreenRect& lpRect);
TWIPKIT_API int32_t ClipCursor(const ScreenRect& lpRect);
// Converts a point in the client area of the widget with that handle to screen pixels.
TWIPKIT_API int32_t ClientToScreen(WindowHandle hWnd, ScreenPoint& lpPoint);
TWIPKIT_API int32_t GetCursorPos(ScreenPoint& lpPoint);
TWIPKIT_API int32_t BitBlt(DeviceContext hDestDC, int32_t x, int32_t y, int32_t nWidth,
                           int32_t nHeight, DeviceContext hSrcDC, int32_t xSrc, int32_t ySrc,
                           RasterOp dwRop);

}  // namespace twipkit::APi
