// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/controls/containers/ControlTextBox.h"
#include "twipkit/controls/scrollbars/dr/ControlHScrollBarDR.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

// The demonstration window. Its children are members declared in tab order, so they are
// created in that order.
class Form1 : public Window {
 public:
  Form1();

  void Load() override;

  ControlCombo& ControlCombo1;
  TextBox& Text3;
  ControlTextBox& ControlTextBox1;
  ControlVScrollBarDR& ControlVScrollBarDR1;
  ControlHScrollBarDR& ControlHScrollBarDR1;

 private:
  void ControlCombo1_ClickLabel();

  template <typename T, typename... Args>
  T& Place(float left, float top, float width, float height, Args&&... args) {
    T& child = Add<T>(std::forward<Args>(args)...);
    child.Move(left, top, width, height);
    return child;
  }
};

}  // namespace twipkit
