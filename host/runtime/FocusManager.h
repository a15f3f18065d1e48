// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "twipkit/Export.h"
#include "twipkit/host/runtime/InputTap.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

class Window;

// Keyboard focus: keys and typed text go to the focused widget, unless one of its
// containers takes them first (Widget::PreviewKeyDown); Tab and Shift+Tab move the focus
// through the window's focusable widgets in creation order. A key shows the window's focus
// cue from then on.
class TWIPKIT_API FocusManager : private ToolkitKey::Issuer {
 public:
  Widget* Focused() const;
  void SetFocus(Widget* widget);
  void KeyDown(Window& window, Key key, int16_t shift);
  void TextInput(std::string_view text);
  // Gives the focus to the first focusable widget of a window that has none.
  void FocusFirst(Window& window);
  // Told of every key and text handed in from now on; nullptr tells no one.
  void Observe(InputTap* tap) { tap_ = tap; }

 private:
  void MoveFocus(Window& window, bool backwards);
  static void TellContainers(Widget* previous, Widget* next);
  static void MoveCue(Widget* previous, Widget* next);

  WindowHandle focused_ = 0;
  InputTap* tap_ = nullptr;
};

}  // namespace twipkit
