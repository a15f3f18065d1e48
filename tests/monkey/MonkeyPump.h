// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "twipkit/fuzz/support/MonkeyEvent.h"
#include "twipkit/host/headless/HeadlessPlatform.h"

namespace twipkit {

class RecordingPlatform;

// A headless platform that hands in monkey events (a seed's, or a fuzz input's) while the
// host's own loop pumps them, as a real platform hands in what the user does: moves, presses
// and keys arrive one a pump, and a clock step passes while the loop waits for the timers
// due within it. Run through a RecordingPlatform, the session becomes a recording of them.
class MonkeyPump : public HeadlessPlatform {
 public:
  // The next event to hand in; none once all are in. A source, not a list, so a seed's
  // events are drawn as they go in, however many are asked for.
  using EventSource = std::function<std::optional<MonkeyEvent>()>;

  explicit MonkeyPump(EventSource events) : events_(std::move(events)) {}

  // Records the events on the window named (see MonkeyWindows) into path, every
  // checksumEvery-th frame with its checksum; the reason it could not, or empty.
  static std::string Record(const std::string& window, EventSource events, const std::string& path,
                            int32_t checksumEvery);

  void PumpEvents(Host& host, int64_t timeoutMicros) override;

 private:
  void HandIn(Host& host, const MonkeyEvent& event);
  // Moves the pointer to window pixels (x, y), held in the clip rectangle, and tells the
  // window if the pointer is over it or a button is held.
  void MoveTo(Host& host, double x, double y);
  void Pointer(Host& host, MonkeyEvent::Kind kind, int16_t button, float notches = 0.0f);

  EventSource events_;
  Window* window_ = nullptr;
  RecordingPlatform* recorder_ = nullptr;
  int64_t waitLeftMicros_ = 0;
  int16_t buttons_ = 0;
  bool pumping_ = false;
};

}  // namespace twipkit
