// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/widgets/TimerService.h"

namespace twipkit {

// Orders timer ticks by deadline (ties in the order timers were added) over a clock in
// microseconds. Intervals are rounded up to the clock's resolution, so a 1 ms timer on a
// 1/64 s clock ticks every 15.625 ms.
class TWIPKIT_API Scheduler : public TimerService {
 public:
  explicit Scheduler(int64_t resolutionMicros);

  int64_t Now() const { return now_; }
  void Now(int64_t micros) { now_ = micros; }
  int64_t EffectiveIntervalMicros(int32_t intervalMs) const;

  TimerId Add(std::function<void()> tick) override;
  void Remove(TimerId id) override;
  void Start(TimerId id, int32_t intervalMs) override;
  void Stop(TimerId id) override;
  void IdleWhile(TimerId id, std::function<bool()> idle) override;

  // The earliest pending deadline, if any timer is running.
  std::optional<int64_t> NextDeadline() const;
  // The earliest deadline a process must wake for: that of every running timer but those
  // whose idle test held when last asked, with nothing stirred since.
  std::optional<int64_t> NextWake() const;
  // Input arrived: what the idle tests look at may have changed. Each is asked again at its
  // timer's next deadline, not at once, so a stream of input asks it once a beat at most.
  void Stir();
  // Fires every timer whose deadline is at or before now, in deadline order, each at most
  // once per call so a late clock never bursts. A timer whose idle test holds keeps its beat
  // but does not tick; a tick that runs stirs every timer.
  void RunDue();

 private:
  struct Entry {
    TimerId id = 0;
    std::function<void()> tick;
    bool running = false;
    int64_t interval = 0;
    int64_t deadline = 0;
    std::function<bool()> idle;
    // The idle test held when last asked, and nothing stirred since.
    bool seenIdle = false;
  };

  Entry* Find(TimerId id);
  const Entry* EarliestDue(const std::vector<TimerId>& fired) const;

  int64_t resolution_;
  int64_t now_ = 0;
  TimerId lastId_ = 0;
  std::vector<Entry> entries_;  // in the order added, so by id
};

}  // namespace twipkit
