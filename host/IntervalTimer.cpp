/*
 * Keeps a timer's deadline in step with its interval and enabled state. The constructor registers
 * with the current host's Scheduler, which reads the deadline and calls Fire when it is due.
 */
#include "host/IntervalTimer.h"

#include "host/Host.h"
#include "host/Scheduler.h"

namespace twipkit {
namespace {

Scheduler* CurrentScheduler() {
  Host* host = Host::Current();
  return host == nullptr ? nullptr : &host->Timers();
}

}  // namespace

// Without a current host the timer is never registered, so no scheduler fires it.
IntervalTimer::IntervalTimer(std::string name) : Widget(std::move(name), Layer::kWindowless) {
  if (Scheduler* scheduler = CurrentScheduler()) {
    sequence_ = scheduler->NextSequence();
    scheduler->Register(*this);
  }
}

IntervalTimer::~IntervalTimer() {
  if (Scheduler* scheduler = CurrentScheduler()) scheduler->Unregister(*this);
}

void IntervalTimer::Interval(int32_t vNewValue) {
  if (vNewValue == interval_) return;
  interval_ = vNewValue;
  Restart();
}

void IntervalTimer::Enabled(bool vNewValue) {
  if (vNewValue == enabled_) return;
  enabled_ = vNewValue;
  Restart();
}

void IntervalTimer::Restart() {
  Scheduler* scheduler = CurrentScheduler();
  // A negative interval is treated like 0: the timer stays silent.
  scheduled_ = scheduler != nullptr && enabled_ && interval_ > 0;
  if (scheduled_) deadline_ = scheduler->Now() + scheduler->EffectiveIntervalMicros(interval_);
}

void IntervalTimer::Fire(int64_t now) {
  Scheduler* scheduler = CurrentScheduler();
  if (!scheduled_ || scheduler == nullptr) return;
  const int64_t interval = scheduler->EffectiveIntervalMicros(interval_);
  // Counting from the old deadline avoids drift: interval 20000, due at 20000, fired at 21000
  // gives 40000. Fired at 50000, 40000 is already past, so it becomes 70000.
  deadline_ += interval;
  if (deadline_ <= now) deadline_ = now + interval;
  // Raised last, so a handler's own change of interval or enabled state overrides the deadline set
  // above.
  Timer.Raise();
}

}  // namespace twipkit
