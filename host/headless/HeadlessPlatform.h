// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "twipkit/Export.h"
#include "twipkit/host/runtime/Platform.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"
#include "twipkit/host/values/DeviceScale.h"

namespace twipkit {

// A platform without a display: a clock that moves only when told, a virtual screen on
// which windows open centred, and a pointer held inside the clip rectangle.
//
// At a scale other than 1 the screen is that many device pixels to each of the controls'
// logical ones, as a real desktop at that scale: the screen's size, the windows' places on
// it and the clip rectangle are device pixels, what the controls are told (the clip
// rectangle, the pointer, the windows' origins) logical ones, mapped by DeviceScale.
class TWIPKIT_API HeadlessPlatform : public Platform, private ToolkitKey::Issuer {
 public:
  explicit HeadlessPlatform(int32_t screenWidth = 1920, int32_t screenHeight = 1080,
                            DeviceScale scale = {});

  int64_t NowMicros() const override { return now_; }
  int64_t TimerResolutionMicros() const override { return 1000; }
  void SetNowMicros(int64_t micros) { now_ = micros; }

  void OpenWindow(Window& window) override;
  void CloseWindow(Window& window) override;
  ScreenPoint WindowClientOrigin(const Window& window) const override;
  void Present(Window& window) override;
  void PumpEvents(Host&, int64_t) override {}

  void GetClipCursor(ScreenRect& rect) override { rect = logicalClip_; }
  void ClipCursor(const ScreenRect& rect) override;
  void GetCursorPos(ScreenPoint& point) override;

  std::string ClipboardText() override { return clipboard_; }
  void ClipboardText(const std::string& text) override { clipboard_ = text; }

  const DeviceScale& Scale() const { return scale_; }
  // The screen and the clip rectangle in device pixels.
  ScreenRect Desktop() const { return {0, 0, screenWidth_, screenHeight_}; }
  const ScreenRect& Clip() const { return clip_; }
  // The pointer in logical screen twips (15 a pixel), so a test can aim at single twips.
  double PointerTwipsX() const { return pointerX_; }
  double PointerTwipsY() const { return pointerY_; }
  // Places the pointer, held inside the clip rectangle.
  void PlacePointerTwips(double x, double y);
  int32_t Presents() const { return presents_; }
  // Runs after every present: what a test watches to see each frame the host shows, since
  // a frame paints only the widgets it damaged.
  void OnPresent(std::function<void()> presented) { presented_ = std::move(presented); }

 private:
  ScreenRect LogicalDesktop() const { return scale_.Covering(Desktop()); }

  int32_t screenWidth_;
  int32_t screenHeight_;
  DeviceScale scale_;
  int64_t now_ = 0;
  ScreenRect clip_;
  ScreenRect logicalClip_;
  double pointerX_ = 0.0;
  double pointerY_ = 0.0;
  std::map<const Window*, ScreenPoint> origins_;  // device pixels
  std::string clipboard_;
  int32_t presents_ = 0;
  std::function<void()> presented_;
};

}  // namespace twipkit
