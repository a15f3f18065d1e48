// SPDX-License-Identifier: MIT
#pragma once

#include "twipkit/Export.h"

namespace twipkit {

// The toolkit's event loop as a control sees it: processing what is pending.
class TWIPKIT_API EventLoop {
 public:
  virtual ~EventLoop() = default;

  // Handles queued input and due timers, repaints what changed and presents it. Handlers
  // run from inside, so a caller must expect any widget to have changed or gone when it
  // returns.
  virtual void DoEvents() = 0;
};

}  // namespace twipkit
