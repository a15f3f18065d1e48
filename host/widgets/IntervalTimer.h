// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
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
