// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "twipkit/Export.h"
#include "twipkit/host/runtime/InputTap.h"
#include "twipkit/host/values/WheelNotches.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

class Window;

// Routes pointer input, given in twips from a window's client origin, to widgets: a press
// or a buttonless move goes to the frontmost visible widget under the pointer that takes
// it; after a press, moves and releases go to the pressed widget until every button is up.
// A left press and release on the same widget is also a Click. The wheel goes to the
// widget under the pointer, captured or not (see Widget::WheelTurned).
class TWIPKIT_API PointerDispatcher {
 public:
  void Press(Window& window, float x, float y, int16_t button, int16_t shift);
  void Move(Window& window, float x, float y, int16_t buttons, int16_t shift);
  void Release(Window& window, float x, float y, int16_t button, int16_t shift);
  // A turn of the wheel in notches away from the user; parts of a notch add up until they
  // make whole ones, and only whole notches reach the widgets.
  void Wheel(Window& window, float x, float y, float notches);

  // For a platform that learns a release happened where it could not hear of it: the held
  // buttons among these are released where the pointer was last seen, as if it had.
  void ReleaseUnheard(int16_t buttons, int16_t shift);

  // The buttons pressed and not yet released, as the dispatcher heard of them.
  int16_t Held() const { return held_; }
  Widget* Captured() const;
  // Called with every widget that receives a press, before its handlers run.
  void OnPress(std::function<void(Widget&)> hook) { onPress_ = std::move(hook); }
  // Told of every input handed to the dispatcher from now on; nullptr tells no one.
  void Observe(InputTap* tap) { tap_ = tap; }

  static Widget* HitTest(Window& window, float x, float y);

 private:
  Widget* Target(Window& window, float x, float y) const;
  void Remember(Window& window, float x, float y);
  void ReleaseButton(Window& window, float x, float y, int16_t button, int16_t shift);

  WindowHandle capture_ = 0;
  // Where the pointer was last given, in twips from the client origin of that window.
  WindowHandle lastWindow_ = 0;
  float lastX_ = 0.0f;
  float lastY_ = 0.0f;
  int16_t held_ = 0;
  WheelNotches wheel_;
  std::function<void(Widget&)> onPress_;
  InputTap* tap_ = nullptr;
};

}  // namespace twipkit
