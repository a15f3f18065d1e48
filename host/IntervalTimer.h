#pragma once

#include <cstdint>
#include <string>

#include "host/Widget.h"

namespace twipkit {

class Scheduler;

// A timer control. It ticks every Interval milliseconds while enabled and never at 0 (or
// below). Enabling a disabled timer starts a fresh count; enabling an enabled one, or
// writing the interval it already has, keeps the count; another interval restarts it.
class IntervalTimer : public Widget {
 public:
  explicit IntervalTimer(std::string name);
  ~IntervalTimer() override;

  int32_t Interval() const { return interval_; }
  void Interval(int32_t vNewValue);
  bool Enabled() const { return enabled_; }
  void Enabled(bool vNewValue);

  Event<> Timer;

  bool TakesPointer() const override { return false; }

  // For the scheduler: whether a tick is pending and when, in microseconds.
  bool Scheduled() const { return scheduled_; }
  int64_t Deadline() const { return deadline_; }
  uint64_t Sequence() const { return sequence_; }
  // Raises Timer after moving the deadline on by one interval from the one that fell due.
  void Fire(int64_t now);

 private:
  void Restart();

  int32_t interval_ = 0;
  bool enabled_ = true;
  bool scheduled_ = false;
  int64_t deadline_ = 0;
  uint64_t sequence_ = 0;
};

}  // namespace twipkit
