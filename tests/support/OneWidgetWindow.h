#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/headless/HeadlessHost.h"
#include "host/values/Colour.h"
#include "host/widgets/Window.h"

namespace twipkit::testing_support {

struct Placement {
  float left, top, width, height;
};

// A window of a plain colour holding one widget of type T at a given place.
template <typename T>
class OneWidgetWindow : public Window {
 public:
  OneWidgetWindow(Placement window, Colour background, Placement place)
      : Window("Window"), widget(Add<T>("Widget")) {
    Move(window.left, window.top, window.width, window.height);
    BackColor(background);
    widget.Move(place.left, place.top, place.width, place.height);
  }
  T& widget;
};

// Opens such a window on a headless host and reads the colours it shows.
template <typename T>
class OneWidgetTest : public ::testing::Test {
 protected:
  OneWidgetTest(Placement window, Colour background, Placement place)
      : window_(env.Open<OneWidgetWindow<T>>(window, background, place)) {}

  // The colour the window shows at a pixel, composed afresh.
  Colour At(int32_t x, int32_t y) { return PixelToColour(env.Render(window_).Pixel(x, y)); }
  const PixelBuffer& Render() { return env.Render(window_); }
  T& Widget() { return window_.widget; }

  HeadlessHost env;

 private:
  OneWidgetWindow<T>& window_;
};

}  // namespace twipkit::testing_support
