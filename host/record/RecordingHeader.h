// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "twipkit/Export.h"

namespace twipkit {

// The first lines of a recording: its format, the twipkit that wrote it, the clock's
// resolution, how often frames carry a checksum, and the first window as it opened.
struct TWIPKIT_API RecordingHeader {
  // The format this twipkit writes and the newest it reads.
  static constexpr int32_t kFormat = 1;
  static constexpr int32_t kLines = 5;

  int32_t format = kFormat;
  std::string version;
  int64_t clockResolutionMicros = 1000;
  // Every how many frames one carries its checksum; 0 for none.
  int32_t checksumEvery = 0;
  std::string windowName;
  int32_t width = 0;
  int32_t height = 0;
  int32_t originX = 0;
  int32_t originY = 0;

  // The header's lines, each with its line end.
  void AppendTo(std::string& out) const;
  // Reads line number index (from 0); throws std::invalid_argument saying what is wrong.
  void ReadLine(int32_t index, std::string_view line);
};

}  // namespace twipkit
