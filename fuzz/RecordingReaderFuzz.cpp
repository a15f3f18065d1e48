// SPDX-License-Identifier: MIT
// Any bytes as a recording: refused with a RecordingError or read, and what is read plays
// back on the demonstration window to its end or to where it departs, whole or cut short.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "twipkit/app/Form1.h"
#include "twipkit/host/record/Replay.h"

namespace {

void ReplayIfRead(std::string_view bytes, bool acceptCut) {
  try {
    twipkit::Replay replay(twipkit::Recording::Parse(bytes, acceptCut));
    replay.Open<twipkit::Form1>();
    replay.Run();
  } catch (const twipkit::RecordingError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReplayIfRead(bytes, false);
  ReplayIfRead(bytes, true);
  return 0;
}
