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
  // The earliest deadline of a tick that could change something now: a process may sleep
  // until then, or until input arrives, since only input or a tick can end an idle spell.
  std::optional<int64_t> NextWake() const;
  // Fires every timer whose deadline is at or before now, in deadline order, each at most
  // once per call so a late clock never bursts. A timer that is idle keeps its beat but
  // does not tick.
  void RunDue();

 private:
  struct Entry {
    TimerId id = 0;
    std::function<void()> tick;
    bool running = false;
    int64_t interval = 0;
    int64_t deadline = 0;
    std::function<bool()> idle;
    bool Idle() const { return idle && idle(); }
  };

  Entry* Find(TimerId id);
  const Entry* EarliestDue(const std::vector<TimerId>& fired) const;

  int64_t resolution_;
  int64_t now_ = 0;
  TimerId lastId_ = 0;
  std::vector<Entry> entries_;  // in the order added, so by id
};

}  // namespace twipkit
