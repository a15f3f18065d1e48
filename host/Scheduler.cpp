/*
 * Picks which registered timers are due and fires them against now_, which the owner must set
 * before RunDue. Timers are held as plain pointers, so each must unregister before it dies.
 */
#include "host/Scheduler.h"

#include <algorithm>

#include "host/IntervalTimer.h"

namespace twipkit {

// At least 1, because EffectiveIntervalMicros divides by it.
Scheduler::Scheduler(int64_t resolutionMicros) : resolution_(std::max<int64_t>(1, resolutionMicros)) {}

// Rounds up to whole ticks, at least one: 20 ms at a resolution of 15625 is 20000 micros, so 2
// ticks or 31250. Widening first keeps the product from overflowing 32 bits.
int64_t Scheduler::EffectiveIntervalMicros(int32_t intervalMs) const {
  const int64_t micros = int64_t{intervalMs} * 1000;
  const int64_t ticks = (micros + resolution_ - 1) / resolution_;
  return std::max<int64_t>(1, ticks) * resolution_;
}

void Scheduler::Register(IntervalTimer& timer) { timers_.push_back(&timer); }

void Scheduler::Unregister(IntervalTimer& timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), &timer), timers_.end());
}

std::optional<int64_t> Scheduler::NextDeadline() const {
  std::optional<int64_t> next;
  for (const IntervalTimer* timer : timers_) {
    if (timer->Scheduled() && (!next || timer->Deadline() < *next)) next = timer->Deadline();
  }
  return next;
}

IntervalTimer* Scheduler::EarliestDue(const std::vector<IntervalTimer*>& fired) const {
  IntervalTimer* earliest = nullptr;
  for (IntervalTimer* timer : timers_) {
    if (!timer->Scheduled() || timer->Deadline() > now_) continue;
    if (std::find(fired.begin(), fired.end(), timer) != fired.end()) continue;
    if (earliest == nullptr || timer->Deadline() < earliest->Deadline() ||
        (timer->Deadline() == earliest->Deadline() && timer->Sequence() < earliest->Sequence())) {
      earliest = timer;
    }
  }
  return earliest;
}

void Scheduler::RunDue() {
  // A handler may create, stop or destroy timers; the search starts afresh after each tick.
  std::vector<IntervalTimer*> fired;
  while (IntervalTimer* timer = EarliestDue(fired)) {
    // Noted before the handler runs, as it may destroy the timer; the list's pointers are only
    // compared.
    fired.push_back(timer);
    timer->Fire(now_);
  }
}

}  // namespace twipkit
