// SPDX-License-Identifier: MIT
#include "twipkit/host/record/Replay.h"

namespace twipkit {

Replay::Replay(Recording recording)
    : recording_(std::move(recording)), platform_(recording_), host_(platform_) {}

const ReplayOutcome& Replay::Run(int64_t last) {
  platform_.StopAfter(last);
  host_.RunLoop();
  // A run that was asked to stop at an event rightly leaves calls unread; only a full run must
  // have used them up.
  if (last == std::numeric_limits<int64_t>::max()) platform_.ProgramEnded();
  return platform_.Outcome();
}

}  // namespace twipkit
