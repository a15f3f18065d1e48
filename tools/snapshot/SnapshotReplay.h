// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace twipkit {

// twipkit-snapshot --replay: plays a recorded session back on one of the snapshot's windows
// and writes its last frame, or every frame, as PNG files.
class SnapshotReplay {
 public:
  // Exit statuses beyond the snapshot's own: the replay did not match its recording.
  static constexpr int kMismatchStatus = 3;

  // The arguments after --replay: FILE OUTPUT.png [--window NAME] [--frames DIR]
  // [--until N] [--accept-cut]. Says how the replay went on stdout, or why it could not on
  // stderr, and returns the exit status.
  static int Run(std::vector<std::string> args);
  // The lines --help gives it.
  static const char* Usage();
};

}  // namespace twipkit
