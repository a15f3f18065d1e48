// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/record/RecordedCall.h"
#include "twipkit/host/record/RecordingError.h"
#include "twipkit/host/record/RecordingHeader.h"

namespace twipkit {

// A recorded session as read from its file (docs/recording.md): the header, then every
// call between the program and its platform in order, checked whole before any replay.
class TWIPKIT_API Recording {
 public:
  // The line that closes a recording, with the number of calls before it.
  static constexpr std::string_view kEndWord = "end";

  // Throws RecordingError naming the line and byte at fault. A recording cut short (its
  // program ended without closing it) is refused unless acceptCut, which keeps every
  // whole line before the cut.
  static Recording Parse(std::string_view bytes, bool acceptCut = false);
  static Recording Load(const std::string& path, bool acceptCut = false);

  const RecordingHeader& Header() const { return header_; }
  const std::vector<RecordedCall>& Calls() const { return calls_; }
  // Whether the file was cut short and read with acceptCut.
  bool Cut() const { return cut_; }
  // The file's line that holds call index.
  static int64_t LineOf(size_t index) {
    return static_cast<int64_t>(index) + RecordingHeader::kLines + 1;
  }

 private:
  void Add(RecordedCall call, int32_t& depth);

  RecordingHeader header_;
  std::vector<RecordedCall> calls_;
  bool cut_ = false;
};

}  // namespace twipkit
