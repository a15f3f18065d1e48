// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "twipkit/host/headless/HeadlessPlatform.h"
#include "twipkit/tests/monkey/MonkeyRun.h"

namespace twipkit {

class RecordingPlatform;

// A headless platform that hands in a seed's monkey events while the host's own loop pumps
// them, as a real platform hands in what the user does: moves, presses and keys arrive one
// a pump, and a clock step passes while the loop waits for the timers due within it. Run
// through a RecordingPlatform, the session becomes a recording of the seed.
class MonkeyPump : public HeadlessPlatform {
 public:
  MonkeyPump(uint64_t seed, int64_t count) : stream_(seed), left_(count) {}

  // Records count events of seed on the window named (see MonkeyWindows) into path, every
  // checksumEvery-th frame with its checksum; the reason it could not, or empty.
  static std::string Record(const std::string& window, uint64_t seed, int64_t count,
                            const std::string& path, int32_t checksumEvery);

  void PumpEvents(Host& host, int64_t timeoutMicros) override;

 private:
  void HandIn(Host& host, const MonkeyEvent& event);
  // Moves the pointer to window pixels (x, y), held in the clip rectangle, and tells the
  // window if the pointer is over it or a button is held.
  void MoveTo(Host& host, double x, double y);
  void Pointer(Host& host, MonkeyEvent::Kind kind, int16_t button, float notches = 0.0f);

  MonkeyStream stream_;
  int64_t left_;
  Window* window_ = nullptr;
  RecordingPlatform* recorder_ = nullptr;
  int64_t waitLeftMicros_ = 0;
  int16_t buttons_ = 0;
  bool pumping_ = false;
};

}  // namespace twipkit
