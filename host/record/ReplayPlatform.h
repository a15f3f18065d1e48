// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"
#include "twipkit/host/record/Recording.h"
#include "twipkit/host/record/ReplayOutcome.h"
#include "twipkit/host/runtime/Platform.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"

namespace twipkit {

// A platform without a display that plays a recording back: each thing the program asks
// is answered with the recorded answer, each pump hands in the recorded input, and each
// frame presented is composed and checked against the recorded checksum. Should the
// program ask for something other than the recording says it did, the replay has left it:
// the departure is noted, every call from then on is answered with the last answer given,
// and the next pump closes the windows so that the host's loop ends. So does handing in
// the last event asked for.
class TWIPKIT_API ReplayPlatform : public Platform, private ToolkitKey::Issuer {
 public:
  using EventHook = std::function<void(int64_t event)>;
  using FrameHook = std::function<void(const Window& window, const PixelBuffer& frame)>;

  explicit ReplayPlatform(const Recording& recording);

  // Hands in nothing after event number last (from 1).
  void StopAfter(int64_t last) { last_ = last; }
  // Called after each event is handled, with its number.
  void OnEvent(EventHook hook) { onEvent_ = std::move(hook); }
  // Called with each frame presented while the replay follows the recording.
  void OnFrame(FrameHook hook) { onFrame_ = std::move(hook); }
  // Notes a departure if calls are left over once the program has ended.
  void ProgramEnded();
  const ReplayOutcome& Outcome() const { return outcome_; }

  int64_t NowMicros() const override;
  int64_t TimerResolutionMicros() const override;

  void OpenWindow(Window& window) override;
  void CloseWindow(Window& window) override;
  ScreenPoint WindowClientOrigin(const Window& window) const override;
  void Present(Window& window) override;
  void PumpEvents(Host& host, int64_t timeoutMicros) override;

  void GetClipCursor(ScreenRect& rect) override;
  void ClipCursor(const ScreenRect&) override {}
  void GetCursorPos(ScreenPoint& point) override;

  std::string ClipboardText() override;
  void ClipboardText(const std::string&) override {}

 private:
  using Kind = RecordedCall::Kind;

  // The next call if it is of that kind; otherwise the departure is noted, and nullptr.
  const RecordedCall* Expect(Kind kind, const Window* window = nullptr) const;
  void Depart(const std::string& why) const;
  bool Following() const { return !stopped_; }
  void HandIn(Host& host);
  void Deliver(Host& host, const RecordedCall& call);
  void CloseAll(Host& host);
  int32_t Number(const Window& window) const;
  Window* WindowNumbered(int32_t number) const;

  const Recording& recording_;
  const std::vector<RecordedCall>& calls_;
  mutable size_t next_ = 0;
  mutable bool stopped_ = false;
  mutable ReplayOutcome outcome_;
  int64_t last_ = std::numeric_limits<int64_t>::max();
  std::vector<Window*> windows_;
  bool closing_ = false;
  // The last answers given, for the calls after the replay stopped.
  mutable int64_t micros_ = 0;
  mutable ScreenPoint cursor_;
  mutable ScreenRect clip_;
  EventHook onEvent_;
  FrameHook onFrame_;
};

}  // namespace twipkit
