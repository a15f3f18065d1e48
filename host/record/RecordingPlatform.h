// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/record/RecordedCall.h"
#include "twipkit/host/record/RecordingWriter.h"
#include "twipkit/host/runtime/InputTap.h"
#include "twipkit/host/runtime/Platform.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"

namespace twipkit {

// A platform that records the session of the one it stands in front of: every answer that
// platform gives the program (each clock reading, the cursor, its confinement, a window's
// origin, the clipboard), the windows opened, closed and presented, and every input it
// hands in while pumping events, in the order they happen. A replay over the recording
// gives the program the same answers at the same points, so it runs the same way.
//
// Every checksumEvery-th frame presented also carries its checksum (0: none). What has
// gathered is handed to the system before every wait for input, so a program that dies
// loses only what it did since it last waited. The host must go before this platform.
class TWIPKIT_API RecordingPlatform : public Platform,
                                      private InputTap,
                                      private ToolkitKey::Issuer {
 public:
  RecordingPlatform(Platform& inner, RecordingWriter& writer, int32_t checksumEvery);

  int64_t NowMicros() const override;
  int64_t TimerResolutionMicros() const override { return inner_.TimerResolutionMicros(); }

  void OpenWindow(Window& window) override;
  void CloseWindow(Window& window) override;
  ScreenPoint WindowClientOrigin(const Window& window) const override;
  void Present(Window& window) override;
  void PumpEvents(Host& host, int64_t timeoutMicros) override;

  void GetClipCursor(ScreenRect& rect) override;
  void ClipCursor(const ScreenRect& rect) override { inner_.ClipCursor(rect); }
  void GetCursorPos(ScreenPoint& point) override;

  std::string ClipboardText() override;
  void ClipboardText(const std::string& text) override { inner_.ClipboardText(text); }

  // For a platform that resizes its windows itself, while it pumps events: the window takes
  // its new client size in twips, and the recording holds it as input.
  void Resize(Window& window, float width, float height);

 private:
  void Pressed(const Window& window, float x, float y, int16_t button, int16_t shift) override;
  void Moved(const Window& window, float x, float y, int16_t buttons, int16_t shift) override;
  void Released(const Window& window, float x, float y, int16_t button, int16_t shift) override;
  void ReleasedUnheard(int16_t buttons, int16_t shift) override;
  void Wheeled(const Window& window, float x, float y, float notches) override;
  void KeyPressed(const Window& window, Key key, int16_t shift) override;
  void Typed(std::string_view text) override;

  // Writes the call, after the beginning of every pump around it that has not had one.
  void Write(const RecordedCall& call) const;
  void WritePointer(RecordedCall::Kind kind, const Window& window, float x, float y,
                    int16_t buttons, int16_t shift);
  // A window's number in the order the windows opened.
  int32_t Number(const Window& window) const;

  Platform& inner_;
  RecordingWriter& writer_;
  int32_t checksumEvery_;
  std::vector<const Window*> windows_;
  int64_t frames_ = 0;
  PixelBuffer checksummed_;  // the whole window, composed afresh for a checksum
  // One entry a pump under way, innermost last: whether its beginning is written.
  mutable std::vector<bool> pumps_;
};

}  // namespace twipkit
