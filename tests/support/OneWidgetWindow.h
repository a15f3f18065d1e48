// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/Window.h"
#include "twipkit/tests/support/DamagedFrame.h"

namespace twipkit::testing_support {

struct Placement {
  float left, top, width, height;
};

// A window of a plain colour holding one widget of type T at a given place. What fill puts
// inside the widget is there before its first sizing, as a container's owner places it.
template <typename T>
class OneWidgetWindow : public Window {
 public:
  OneWidgetWindow(Placement window, Colour background, Placement place,
                  const std::function<void(T&)>& fill = {})
      : Window("Window"), widget(Add<T>("Widget")) {
    Move(window.left, window.top, window.width, window.height);
    BackColor(background);
    if (fill) fill(widget);
    widget.Move(place.left, place.top, place.width, place.height);
  }
  T& widget;
};

// Opens such a window on a headless host and reads the colours it shows.
template <typename T>
class OneWidgetTest : public ::testing::Test {
 protected:
  OneWidgetTest(Placement window, Colour background, Placement place,
                const std::function<void(T&)>& fill = {})
      : window_(env.Open<OneWidgetWindow<T>>(window, background, place, fill)) {}

  // The colour the window shows at a pixel, as the host presents it.
  Colour At(int32_t x, int32_t y) { return PixelToColour(env.Render(window_).Pixel(x, y)); }
  const PixelBuffer& Render() { return CheckedFrame(env, window_); }
  T& Widget() { return window_.widget; }
  // Points at (x, y) twips from a part's client origin.
  void AimAt(const twipkit::Widget& part, float x, float y) {
    float left = 0.0f;
    float top = 0.0f;
    part.ClientOriginInWindow(left, top);
    env.MoveToTwips(window_, left + x, top + y);
  }

  HeadlessHost env;

 private:
  OneWidgetWindow<T>& window_;
};

}  // namespace twipkit::testing_support
