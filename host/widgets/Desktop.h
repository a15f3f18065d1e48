// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/values/ScreenTypes.h"

namespace twipkit {

class Window;

// The desktop's services that widgets and controls use: the pointer's confinement and
// position, where a window lies on the screen, and the clipboard.
class TWIPKIT_API Desktop {
 public:
  virtual ~Desktop() = default;

  virtual void GetClipCursor(ScreenRect& rect) = 0;
  // Confines the pointer; a rectangle covering the whole desktop frees it.
  virtual void ClipCursor(const ScreenRect& rect) = 0;
  virtual void GetCursorPos(ScreenPoint& point) = 0;
  // Screen position of the window's client origin.
  virtual ScreenPoint WindowClientOrigin(const Window& window) const = 0;

  virtual std::string ClipboardText() = 0;
  virtual void ClipboardText(const std::string& text) = 0;
};

}  // namespace twipkit
