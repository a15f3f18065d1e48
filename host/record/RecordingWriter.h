// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/record/RecordedCall.h"
#include "twipkit/host/record/RecordingHeader.h"

namespace twipkit {

// Writes a recording to its file. A regular file is mapped into memory, so that what is
// flushed sits in the system's cache at the cost of a copy and survives the program
// however it ends; its reserved room beyond the last line is cut off when the recording
// closes (a program that died leaves it as zero bytes, which the reader takes for a cut).
// Anything else (a pipe, a device) is written to in large writes. Calls made before the
// header is known (the first window opens after the host has read the clock) wait for it.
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
  // Writes the closing line and closes the file; once closed it writes nothing more. The
  // reason the file could not be written, or empty when all went well.
  std::string Close();

 private:
  // Makes room for size more bytes in the mapping; false once the file cannot grow.
  bool Reserve(size_t size);
  void WriteOut(const char* data, size_t size);
  void Fail(const std::string& doing);

  std::string path_;
  int fd_ = -1;
  char* map_ = nullptr;
  size_t mapped_ = 0;
  size_t used_ = 0;
  bool mappable_ = false;
  std::string pending_;
  bool started_ = false;
  int64_t count_ = 0;
  int64_t previousMicros_ = 0;
  std::string error_;
};

}  // namespace twipkit
