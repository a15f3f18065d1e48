// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/widgets/TimerService.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

// A timer control. It ticks every Interval milliseconds while enabled and never at 0 (or
// below). Enabling a disabled timer starts a fresh count; enabling an enabled one, or
// writing the interval it already has, keeps the count; another interval restarts it.
class TWIPKIT_API IntervalTimer : public Widget {
 public:
  explicit IntervalTimer(std::string name);
  ~IntervalTimer() override;

  int32_t Interval() const { return interval_; }
  void Interval(int32_t vNewValue);
  bool Enabled() const { return enabled_; }
  void Enabled(bool vNewValue);
  // For the control that owns the timer: while idle() holds, a tick would change nothing,
  // and the host may leave it out without waking the process. Enabled, Interval and the
  // beat of the ticks that do come stay as they are. idle() must only look, and stop holding
  // only through what wakes the process: input, the window moving, a tick.
  void IdleWhile(std::function<bool()> idle);

  Event<> Timer;

  bool TakesPointer() const override { return false; }

 private:
  void Restart();

  int32_t interval_ = 0;
  bool enabled_ = true;
  // 0 when no toolkit ran at creation: such a timer never ticks.
  TimerService::TimerId id_ = 0;
};

}  // namespace twipkit
