#pragma once

#include <cstdint>
#include <string>

#include "host/ScreenTypes.h"

namespace twipkit {

class Host;
class Window;

// What the host needs from a display system: a clock, windows to show frames in, input
// fed back through the host's dispatchers, and the pointer services of the desktop.
class Platform {
 public:
  virtual ~Platform() = default;

  virtual int64_t NowMicros() const = 0;
  virtual int64_t TimerResolutionMicros() const = 0;

  virtual void OpenWindow(Window& window) = 0;
  virtual void CloseWindow(Window& window) = 0;
  // Screen position of the window's client origin.
  virtual ScreenPoint WindowClientOrigin(const Window& window) const = 0;
  // Composes the window (Window::ComposeFrame or ComposeBand) and shows what changed.
  virtual void Present(Window& window) = 0;
  // Delivers pending input to the host, waiting at most timeoutMicros for some to arrive.
  virtual void PumpEvents(Host& host, int64_t timeoutMicros) = 0;

  virtual void GetClipCursor(ScreenRect& rect) = 0;
  // Confines the pointer; a rectangle covering the whole desktop frees it.
  virtual void ClipCursor(const ScreenRect& rect) = 0;
  virtual void GetCursorPos(ScreenPoint& point) = 0;

  virtual std::string ClipboardText() = 0;
  virtual void ClipboardText(const std::string& text) = 0;
};

}  // namespace twipkit
