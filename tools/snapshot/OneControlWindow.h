// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

// A window of the button-face colour holding one control of type T, 10 pixels in from its
// left, top and right edges, for a picture of the control alone.
template <typename T>
class OneControlWindow : public Window {
 public:
  struct Design {
    // The control's size, and the room the window leaves under it (for a panel that opens
    // there), in twips.
    float width;
    float height;
    float roomBelow = 0.0f;
    // What it holds, put inside it before its first sizing as a container's owner places
    // its contents; and the settings its owner writes at Load.
    std::function<void(T&)> fill = {};
    std::function<void(T&)> load = {};
  };

  static constexpr float kMargin = 150.0f;

  OneControlWindow(const std::string& controlName, Design design)
      : Window("Window"), control(Add<T>(controlName)), load_(std::move(design.load)) {
    Caption(controlName);
    Move(0.0f, 0.0f, design.width + 2.0f * kMargin,
         design.height + design.roomBelow + 2.0f * kMargin);
    if (design.fill) design.fill(control);
    control.Move(kMargin, kMargin, design.width, design.height);
  }

  void Load() override {
    if (load_) load_(control);
  }

  T& control;

 private:
  std::function<void(T&)> load_;
};

}  // namespace twipkit
