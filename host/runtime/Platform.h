// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/Export.h"
#include "twipkit/host/widgets/Desktop.h"

namespace twipkit {

class Host;
class Window;

// What the host needs from a display system: a clock, windows to show frames in, input
// fed back through the host's dispatchers, and the services of the desktop.
class TWIPKIT_API Platform : public Desktop {
 public:
  virtual int64_t NowMicros() const = 0;
  virtual int64_t TimerResolutionMicros() const = 0;

  virtual void OpenWindow(Window& window) = 0;
  virtual void CloseWindow(Window& window) = 0;
  // Composes the window (Window::ComposeFrame or ComposeBand) and shows what changed.
  virtual void Present(Window& window) = 0;
  // Delivers pending input to the host, waiting at most timeoutMicros for some to arrive.
  virtual void PumpEvents(Host& host, int64_t timeoutMicros) = 0;
};

}  // namespace twipkit
