// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Shape.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"

// Drives one combo through the headless host: a window holding it, pointer aims in twips
// from a child's client origin, clicks through the dispatcher, rendered pixels, and a probe
// that sees every frame the host presents.
namespace twipkit::combotest {

// The combo of the demonstration window's size, at (300, 300) twips: (20, 20) pixels.
inline constexpr float kComboLeft = 300.0f;
inline constexpr float kComboTop = 300.0f;
inline constexpr float kComboWidth = 2340.0f;
inline constexpr float kComboHeight = 285.0f;
// Rows of the designed template height and the gap after each.
inline constexpr float kPitch = 210.0f;

// Runs a callback whenever the host presents the window: each pass through pending events
// that changed something presents one frame.
struct FrameProbe {
  std::function<void()> onFrame;
};

// A 600 x 400 px window of a plain colour with the combo and the probe; counts ClickLabel.
class ComboWindow : public Window {
 public:
  ComboWindow() : Window("ComboWindow"), combo(Add<ControlCombo>("ControlCombo1")) {
    Move(0, 0, 9000, 6000);
    BackColor(RGB(255, 255, 255));
    combo.Move(kComboLeft, kComboTop, kComboWidth, kComboHeight);
    combo.ClickLabel.Connect([this] { ++clicks; });
  }
  ControlCombo& combo;
  FrameProbe probe;
  int32_t clicks = 0;
};

class ComboHarness {
 public:
  // At a desktop scale the screen has that many device pixels to each logical one of the
  // usual 1920 x 1080.
  explicit ComboHarness(DeviceScale scale = {})
      : env(scale.DeviceSize(1920), scale.DeviceSize(1080), scale),
        window(env.Open<ComboWindow>()) {
    env.Platform().OnPresent([this] {
      if (window.probe.onFrame) window.probe.onFrame();
    });
  }

  ControlCombo& combo() { return window.combo; }
  template <typename T = Widget>
  T& Child(const std::string& name) {
    T* child = combo().FindAs<T>(name);
    EXPECT_NE(child, nullptr) << name;
    return *child;
  }
  PictureBox& Strip() { return Child<PictureBox>("PictText"); }
  PictureBox& Button() { return Child<PictureBox>("CmdSelect"); }
  TextBox& Field() { return Child<TextBox>("Text"); }
  PictureBox& Panel() { return Child<PictureBox>("PictList"); }
  ControlVScrollBarDR& Bar() { return Child<ControlVScrollBarDR>("VScrollBar"); }
  Label& Catcher() { return Child<Label>("Label1"); }
  Shape& Highlight() { return Child<Shape>("Shape1"); }
  // The row label at index (1 = first row) or nullptr, found among the panel's children.
  Label* Row(int32_t index) {
    for (const auto& child : Panel().Children()) {
      auto* label = dynamic_cast<Label*>(child.get());
      if (label != nullptr && label->Name() == "Labels" && label->Index() == index) return label;
    }
    return nullptr;
  }

  // Adds Essai0, Essai1, ... up to Essai<count - 1>.
  void Fill(int32_t count, int32_t from = 0) {
    for (int32_t i = from; i < from + count; ++i) combo().AddItem("Essai" + std::to_string(i));
  }

  // Points at (x, y) twips from the widget's client origin.
  void AimAt(const Widget& widget, float x, float y) {
    float ox = 0.0f;
    float oy = 0.0f;
    widget.ClientOriginInWindow(ox, oy);
    env.MoveToTwips(window, ox + x, oy + y);
  }
  void ClickAt(const Widget& widget, float x, float y) {
    AimAt(widget, x, y);
    env.Press();
    env.Release();
  }
  void ClickButton() { ClickAt(Button(), 112.0f, 135.0f); }
  // Points at the panel Y twips from its top, left of its scroll bar.
  void HoverPanel(float y) { AimAt(Catcher(), 600.0f, y); }
  // Clicks the middle of a row (1 = first) of the open panel.
  void PickRow(int32_t row) {
    ClickAt(Catcher(), 600.0f, (static_cast<float>(row) - 0.5f) * kPitch);
  }
  // Presses the far end of the open panel's scroll bar track, which scrolls it to Max.
  void ScrollToEnd() {
    const Widget& track = *Bar().Find("PictImg");
    ClickAt(track, 135.0f, track.Height() - 15.0f);
  }

  // The rendered colour at (dx, dy) pixels from the widget's client origin.
  Colour PixelAt(const Widget& widget, int32_t dx, int32_t dy) {
    float x = 0.0f;
    float y = 0.0f;
    widget.ClientOriginInWindow(x, y);
    const PixelBuffer& frame = env.Render(window);
    return PixelToColour(frame.Pixel(TwipsToPixels(x) + dx, TwipsToPixels(y) + dy));
  }
  // A pixel inside the drop arrow's fan: its apex is at (8, 11) of the button, its base on
  // row 3 from column 4 to 12.
  Colour ArrowColour() { return PixelAt(Button(), 8, 6); }

  HeadlessHost env;
  ComboWindow& window;
};

}  // namespace twipkit::combotest
