// SPDX-License-Identifier: MIT
#pragma once

#include "twipkit/Export.h"
#include "twipkit/host/widgets/ToolkitKey.h"

namespace twipkit {

// The base of the toolkit's classes that run windows (the host, its focus, the platforms,
// the headless host): only they make keys, as a control sees no header of the runtime.
class TWIPKIT_API ToolkitKey::Issuer {
 protected:
  Issuer() = default;
  ~Issuer() = default;

  static ToolkitKey IssueKey() { return ToolkitKey(); }
};

}  // namespace twipkit
