// SPDX-License-Identifier: MIT
// What the toolkit's own code may not do with its key. The suite compiles this file once
// for each case with the runtime's include path: case 0 builds, and every other case must
// fail with the diagnostic tests/CMakeLists.txt names.
#include <utility>

#include "twipkit/host/runtime/ToolkitKeyIssuer.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

class Presenter : private ToolkitKey::Issuer {
 public:
  static void Present([[maybe_unused]] Window& window) {
#if TWIPKIT_CASE == 0
    const ToolkitKey& key = IssueKey();
    window.ComposeFrame(key);
    window.Presented(IssueKey());
#elif TWIPKIT_CASE == 1
    const ToolkitKey& key = IssueKey();
    const ToolkitKey kept = key;
    window.ComposeFrame(kept);
#elif TWIPKIT_CASE == 2
    ToolkitKey key = IssueKey();
    const ToolkitKey moved = std::move(key);
    window.ComposeFrame(moved);
#endif
  }
};

// Toolkit code that is no issuer.
[[maybe_unused]] void Outsider([[maybe_unused]] Window& window) {
#if TWIPKIT_CASE == 3
  window.MarkShown(ToolkitKey());
#elif TWIPKIT_CASE == 4
  window.MarkShown(ToolkitKey::Issuer::IssueKey());
#endif
}

}  // namespace twipkit
