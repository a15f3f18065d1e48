// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <limits>
#include <utility>

#include "twipkit/Export.h"
#include "twipkit/host/record/Recording.h"
#include "twipkit/host/record/ReplayPlatform.h"
#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/runtime/ToolkitKeyIssuer.h"

namespace twipkit {

// Plays a recorded session back without a display, for a test or a tool:
//
//   twipkit::Replay replay(twipkit::Recording::Load("bug.twiprec"));
//   auto& form = replay.Open<Form1>();
//   replay.OnEvent([&](int64_t event) { if (event == 120) EXPECT_EQ(form.bar.Value(), 7); });
//   EXPECT_TRUE(replay.Run().Matched());
//
// The window is made and opened as its program made it, then Run runs the host's own
// loop over the recording until the session ends, or through the event asked for; the
// window and its controls stay to be looked at afterwards.
class TWIPKIT_API Replay : private ToolkitKey::Issuer {
 public:
  explicit Replay(Recording recording);

  const Recording& GetRecording() const { return recording_; }
  ReplayPlatform& Platform() { return platform_; }
  twipkit::Host& Host() { return host_; }

  template <typename W, typename... Args>
  W& Open(Args&&... args) {
    return host_.CreateOpen<W>(std::forward<Args>(args)...);
  }
  void OnEvent(ReplayPlatform::EventHook hook) { platform_.OnEvent(std::move(hook)); }
  void OnFrame(ReplayPlatform::FrameHook hook) { platform_.OnFrame(std::move(hook)); }

  // Runs the opened windows through the recording, up to and including event last.
  const ReplayOutcome& Run(int64_t last = std::numeric_limits<int64_t>::max());
  // The window as it is now.
  const PixelBuffer& Frame(Window& window) { return window.ComposeFrame(IssueKey()); }

 private:
  Recording recording_;
  ReplayPlatform platform_;
  twipkit::Host host_;
};

}  // namespace twipkit
