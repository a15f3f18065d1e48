// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "twipkit/Export.h"
#include "twipkit/host/runtime/Platform.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"

namespace twipkit {

// A platform without a display: a clock that moves only when told, a virtual screen on
// which windows open centred, and a pointer held inside the clip rectangle.
class TWIPKIT_API HeadlessPlatform : public Platform, private ToolkitKey::Issuer {
 public:
  explicit HeadlessPlatform(int32_t screenWidth = 1920, int32_t screenHeight = 1080);

  int64_t NowMicros() const override { return now_; }
  int64_t TimerResolutionMicros() const override { return 1000; }
  void SetNowMicros(int64_t micros) { now_ = micros; }

  void OpenWindow(Window& window) override;
  void CloseWindow(Window& window) override;
  ScreenPoint WindowClientOrigin(const Window& window) const override;
  void Present(Window& window) override;
  void PumpEvents(Host&, int64_t) override {}

  void GetClipCursor(ScreenRect& rect) override { rect = clip_; }
  void ClipCursor(const ScreenRect& rect) override;
  void GetCursorPos(ScreenPoint& point) override;

  std::string ClipboardText() override { return clipboard_; }
  void ClipboardText(const std::string& text) override { clipboard_ = text; }

  ScreenRect Desktop() const { return {0, 0, screenWidth_, screenHeight_}; }
  const ScreenRect& Clip() const { return clip_; }
  // The pointer in screen twips (15 a pixel), so a test can aim at single twips.
  double PointerTwipsX() const { return pointerX_; }
  double PointerTwipsY() const { return pointerY_; }
  // Places the pointer, held inside the clip rectangle.
  void PlacePointerTwips(double x, double y);
  int32_t Presents() const { return presents_; }
  // Runs after every present: what a test watches to see each frame the host shows, since
  // a frame paints only the widgets it damaged.
  void OnPresent(std::function<void()> presented) { presented_ = std::move(presented); }

 private:
  int32_t screenWidth_;
  int32_t screenHeight_;
  int64_t now_ = 0;
  ScreenRect clip_;
  double pointerX_ = 0.0;
  double pointerY_ = 0.0;
  std::map<const Window*, ScreenPoint> origins_;
  std::string clipboard_;
  int32_t presents_ = 0;
  std::function<void()> presented_;
};

}  // namespace twipkit
