// SPDX-License-Identifier: MIT
// What a control may not do with the toolkit's key. The suite compiles this file once for
// each case with a control's include path (the widgets layer and those below it): case 0
// builds, and every other case must fail with the diagnostic tests/CMakeLists.txt names.
#include <bit>
#include <utility>

#include "twipkit/host/widgets/Window.h"
#if TWIPKIT_CASE == 8
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"
#endif

namespace twipkit {

class Control : public Window {
 public:
  Control() : Window("Control") {}

  // As if a key had reached the control.
  void Use([[maybe_unused]] const ToolkitKey& handed) {
#if TWIPKIT_CASE == 0
    Invalidate();
    ComposeFrame(handed);
#elif TWIPKIT_CASE == 1
    MarkShown(ToolkitKey());
#elif TWIPKIT_CASE == 2
    MarkShown({});
#elif TWIPKIT_CASE == 3
    const ToolkitKey copy = handed;
    MarkShown(copy);
#elif TWIPKIT_CASE == 4
    const ToolkitKey moved = std::move(const_cast<ToolkitKey&>(handed));
    MarkShown(moved);
#elif TWIPKIT_CASE == 5
    MarkShown(std::bit_cast<ToolkitKey>('k'));
#elif TWIPKIT_CASE == 6
    struct Forger : ToolkitKey::Issuer {
      static void Show(Window& window) { window.MarkShown(IssueKey()); }
    };
    Forger::Show(*this);
#elif TWIPKIT_CASE == 7
    struct Derived : ToolkitKey {};
    MarkShown(Derived());
#endif
  }
};

}  // namespace twipkit
