// SPDX-License-Identifier: MIT
#include "twipkit/host/record/ReplayOutcome.h"

namespace twipkit {

std::string ReplayOutcome::Describe() const {
  // A departure is reported ahead of a mismatch when there are both. A clean run reads like "120
  // events replayed, 300 frames, 10 checksums matched".
  if (!departure.empty()) return departure;
  if (mismatch) {
    return "frame " + std::to_string(mismatch->frame) + " (line " + std::to_string(mismatch->line) +
           ") differs from the recorded one: the frames part after event " +
           std::to_string(mismatch->event);
  }
  return std::to_string(events) + " events replayed, " + std::to_string(frames) + " frames, " +
         std::to_string(checksums) + " checksums matched";
}

}  // namespace twipkit
