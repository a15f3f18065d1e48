// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "twipkit/Export.h"

namespace twipkit {

// How a replay went: how far it got, the first frame whose checksum differs from the
// recorded one, and why it left the recording if the program asked for something else.
struct TWIPKIT_API ReplayOutcome {
  struct Mismatch {
    int64_t frame = 0;  // counted from 1
    int64_t event = 0;  // the last event handed in before it; 0 for none
    int64_t line = 0;   // the frame's line in the file
  };

  int64_t events = 0;
  int64_t frames = 0;
  int64_t checksums = 0;  // checksums compared
  std::optional<Mismatch> mismatch;
  // Empty while the program did what the recording says it did.
  std::string departure;

  bool Matched() const { return !mismatch && departure.empty(); }
  // One line for the user: how many events and checksums matched, or where they stopped.
  std::string Describe() const;
};

}  // namespace twipkit
