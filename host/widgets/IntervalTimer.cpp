// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/IntervalTimer.h"

#include <utility>

#include "twipkit/host/widgets/Services.h"

namespace twipkit {

// Registers one entry with the timer service for the widget's lifetime and starts or stops it as
// Interval and Enabled change. Ticks come back as the Timer event.
IntervalTimer::IntervalTimer(std::string name) : Widget(std::move(name), Layer::kWindowless) {
  // The callback holds this, so the destructor has to remove the entry.
  if (TimerService* timers = Services::Timers()) id_ = timers->Add([this] { Timer.Raise(); });
}

IntervalTimer::~IntervalTimer() {
  if (TimerService* timers = Services::Timers(); timers != nullptr && id_ != 0) {
    timers->Remove(id_);
  }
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

void IntervalTimer::IdleWhile(std::function<bool()> idle) {
  if (TimerService* timers = Services::Timers(); timers != nullptr && id_ != 0) {
    timers->IdleWhile(id_, std::move(idle));
  }
}

void IntervalTimer::Restart() {
  TimerService* timers = Services::Timers();
  // Without a service or an id the new settings are still stored, but nothing is started.
  if (timers == nullptr || id_ == 0) return;
  // A negative interval is treated like 0: the timer stays silent.
  if (enabled_ && interval_ > 0) {
    timers->Start(id_, interval_);
  } else {
    timers->Stop(id_);
  }
}

}  // namespace twipkit
