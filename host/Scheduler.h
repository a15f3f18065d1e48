#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace twipkit {

class IntervalTimer;

// Orders timer ticks by deadline (ties in creation order) over a clock in microseconds.
// Intervals are rounded up to the clock's resolution, so a 1 ms timer on a 1/64 s clock
// ticks every 15.625 ms.
class Scheduler {
 public:
  explicit Scheduler(int64_t resolutionMicros);

  int64_t Now() const { return now_; }
  void Now(int64_t micros) { now_ = micros; }
  int64_t EffectiveIntervalMicros(int32_t intervalMs) const;

  void Register(IntervalTimer& timer);
  void Unregister(IntervalTimer& timer);
  uint64_t NextSequence() { return ++sequence_; }

  // The earliest pending deadline, if any timer is running.
  std::optional<int64_t> NextDeadline() const;
  // Fires every timer whose deadline is at or before now, in deadline order, each at most
  // once per call so a late clock never bursts.
  void RunDue();

 private:
  IntervalTimer* EarliestDue(const std::vector<IntervalTimer*>& fired) const;

  int64_t resolution_;
  int64_t now_ = 0;
  uint64_t sequence_ = 0;
  std::vector<IntervalTimer*> timers_;
};

}  // namespace twipkit
