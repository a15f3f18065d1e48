// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/record/RecordedCall.h"
#include "twipkit/host/record/RecordingHeader.h"

namespace twipkit {

// Writes a recording to its file: calls are gathered in memory and written in few large
// writes, on Flush and whenever enough have gathered. Calls made before the header is
// known (the first window opens after the host has read the clock) wait for it.
class TWIPKIT_API RecordingWriter {
 public:
  // Creates or empties the file; throws RecordingError naming it and why it cannot.
  explicit RecordingWriter(const std::string& path);
  // Closes the recording as Close does.
  ~RecordingWriter();
  RecordingWriter(const RecordingWriter&) = delete;
  RecordingWriter& operator=(const RecordingWriter&) = delete;

  void Start(const RecordingHeader& header);
  bool Started() const { return started_; }
  void Write(const RecordedCall& call);
  // Hands what has gathered to the system, so that it survives the program.
  void Flush();
  // Flushes unless the last flush is more recent than a few milliseconds: what a program
  // does before it waits, often, without a write each time.
  void FlushSoon();
  // Writes the closing line and closes the file; once closed it writes nothing more. The
  // reason the file could not be written, or empty when all went well.
  std::string Close();

 private:
  std::string path_;
  int fd_ = -1;
  std::string pending_;
  bool started_ = false;
  int64_t count_ = 0;
  int64_t previousMicros_ = 0;
  std::chrono::steady_clock::time_point lastFlush_;
  std::string error_;
};

}  // namespace twipkit
