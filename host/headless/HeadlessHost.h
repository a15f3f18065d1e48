// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/headless/HeadlessPlatform.h"
#include "twipkit/host/headless/KeyStroke.h"
#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"
#include "twipkit/host/values/DeviceScale.h"

namespace twipkit {

// A host on the headless platform, with the controls a test or a snapshot needs: open a
// window, move the virtual clock, drive the virtual pointer and keyboard, render to PNG.
// Input goes through the host's dispatchers exactly as a real platform's does.
class TWIPKIT_API HeadlessHost : private ToolkitKey::Issuer {
 public:
  // The screen's size is in device pixels at scale (see HeadlessPlatform).
  explicit HeadlessHost(int32_t screenWidth = 1920, int32_t screenHeight = 1080,
                        DeviceScale scale = {});

  HeadlessPlatform& Platform() { return platform_; }
  twipkit::Host& Host() { return host_; }

  template <typename W, typename... Args>
  W& Open(Args&&... args) {
    return host_.CreateOpen<W>(std::forward<Args>(args)...);
  }

  // Moves the clock on, firing every timer at its own deadline in order.
  void Advance(int64_t milliseconds);

  // Pointer, in screen pixels or relative to a window's client origin.
  void MoveTo(double screenX, double screenY);
  void MoveBy(double dx, double dy);
  void MoveToWindow(const Window& window, double x, double y);
  void MoveToTwips(const Window& window, float x, float y);
  void Press(int16_t button = button::kLeft);
  void Release(int16_t button = button::kLeft);
  void Click(const Window& window, double x, double y);
  int16_t ButtonsHeld() const { return buttons_; }
  void Shift(int16_t shift) { shift_ = shift; }
  // Turns the wheel under the pointer by notches away from the user (toward the user when
  // negative); parts of a notch add up as a fine-grained wheel's do.
  void Wheel(float notches);

  // Keyboard, to the focused widget.
  void Key(twipkit::Key key, int16_t shift = 0);
  void Type(const std::string& text);
  // Presses one key, or types its text.
  void Key(const KeyStroke& stroke);
  // Presses the keys named (see KeyStroke) one after the other, separated by spaces:
  // "tab alt+down down enter". Throws std::invalid_argument naming a key it does not know,
  // before pressing any.
  void Keys(const std::string& names);

  // The window as it would be presented now: its frame, with what was damaged since the
  // last present composed again. At a scale its pixels are device pixels.
  const PixelBuffer& Render(Window& window);
  // The window's rows from top on, as a platform that composes band by band paints them:
  // at the window's scale, band row 0 is the first device row of window row top.
  void RenderBand(Window& window, PixelBuffer& band, int32_t top);
  // The whole window composed afresh, what its frame must equal; the frame and what was
  // damaged are left as they are. Without a scale, at the window's own.
  PixelBuffer RenderWhole(Window& window);
  PixelBuffer RenderWhole(Window& window, const DeviceScale& scale);
  // Writes the window as a PNG file, as a desktop at scale shows it.
  void Snapshot(Window& window, const std::string& path, const DeviceScale& scale = {});

 private:
  // The window under the pointer, or the one that holds the capture while buttons are held.
  Window* PointerWindow();
  void Dispatch(int32_t kind, int16_t button, float notches = 0.0f);
  double WindowTwipsX(const Window& window) const;
  double WindowTwipsY(const Window& window) const;

  HeadlessPlatform platform_;
  twipkit::Host host_;
  Window* pressWindow_ = nullptr;
  int16_t buttons_ = 0;
  int16_t shift_ = 0;
};

}  // namespace twipkit
