// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "twipkit/Export.h"

namespace twipkit {

// The clock behind timer controls. A timer is added once, then started and stopped; the
// service keeps its deadline and calls its tick when that falls due.
class TWIPKIT_API TimerService {
 public:
  using TimerId = uint64_t;

  virtual ~TimerService() = default;

  // Ids grow with every call, and at equal deadlines the earlier one ticks first.
  virtual TimerId Add(std::function<void()> tick) = 0;
  virtual void Remove(TimerId id) = 0;
  // Starts a fresh count of intervalMs, as the clock's resolution allows.
  virtual void Start(TimerId id, int32_t intervalMs) = 0;
  virtual void Stop(TimerId id) = 0;
  // While idle() holds, a tick would change nothing: the service may leave such ticks out,
  // and need not wake for them, keeping the timer's beat. idle() only looks.
  virtual void IdleWhile(TimerId id, std::function<bool()> idle) = 0;
};

}  // namespace twipkit
