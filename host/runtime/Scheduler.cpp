// SPDX-License-Identifier: MIT
#include "twipkit/host/runtime/Scheduler.h"

#include <algorithm>
#include <utility>

namespace twipkit {

// Keeps timers as entries with deadlines and fires those due at now_, the time last handed in,
// earliest first and each at most once a RunDue call. A timer whose idle check says yes skips its
// tick and is marked seenIdle, which hides it from NextWake until Stir, Start or IdleWhile clears
// the mark. The resolution is kept at 1 or more because intervals are divided by it.
Scheduler::Scheduler(int64_t resolutionMicros)
    : resolution_(std::max<int64_t>(1, resolutionMicros)) {}

int64_t Scheduler::EffectiveIntervalMicros(int32_t intervalMs) const {
  const int64_t micros = int64_t{intervalMs} * 1000;
  // Rounds up to whole steps of the resolution: 20 ms at 15,000 microseconds gives 34,999 / 15,000
  // = 2 steps, so 30,000. An interval of 0 still gets one step.
  const int64_t ticks = (micros + resolution_ - 1) / resolution_;
  return std::max<int64_t>(1, ticks) * resolution_;
}

TimerService::TimerId Scheduler::Add(std::function<void()> tick) {
  Entry& entry = entries_.emplace_back();
  // Rising ids, appended at the end, keep the entries in the id order EarliestDue relies on.
  entry.id = ++lastId_;
  entry.tick = std::move(tick);
  return entry.id;
}

void Scheduler::Remove(TimerId id) {
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

void Scheduler::Start(TimerId id, int32_t intervalMs) {
  Entry* entry = Find(id);
  if (entry == nullptr) return;
  entry->running = true;
  entry->seenIdle = false;
  entry->interval = EffectiveIntervalMicros(intervalMs);
  // Starting a running timer again begins a full new interval.
  entry->deadline = now_ + entry->interval;
}

void Scheduler::Stop(TimerId id) {
  if (Entry* entry = Find(id)) entry->running = false;
}

void Scheduler::IdleWhile(TimerId id, std::function<bool()> idle) {
  Entry* entry = Find(id);
  if (entry == nullptr) return;
  entry->idle = std::move(idle);
  entry->seenIdle = false;
}

void Scheduler::Stir() {
  for (Entry& entry : entries_) entry.seenIdle = false;
}

Scheduler::Entry* Scheduler::Find(TimerId id) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [id](const Entry& entry) { return entry.id == id; });
  return found == entries_.end() ? nullptr : &*found;
}

std::optional<int64_t> Scheduler::NextDeadline() const {
  std::optional<int64_t> next;
  for (const Entry& entry : entries_) {
    if (entry.running && (!next || entry.deadline < *next)) next = entry.deadline;
  }
  return next;
}

std::optional<int64_t> Scheduler::NextWake() const {
  std::optional<int64_t> next;
  for (const Entry& entry : entries_) {
    if (entry.running && !entry.seenIdle && (!next || entry.deadline < *next)) {
      next = entry.deadline;
    }
  }
  return next;
}

const Scheduler::Entry* Scheduler::EarliestDue(const std::vector<TimerId>& fired) const {
  const Entry* earliest = nullptr;
  // Entries are in id order, so the first of equal deadlines is the earlier timer.
  for (const Entry& entry : entries_) {
    if (!entry.running || entry.deadline > now_) continue;
    if (std::find(fired.begin(), fired.end(), entry.id) != fired.end()) continue;
    if (earliest == nullptr || entry.deadline < earliest->deadline) earliest = &entry;
  }
  return earliest;
}

void Scheduler::RunDue() {
  // A tick may add, stop or remove timers; the search starts afresh after each one.
  std::vector<TimerId> fired;
  while (const Entry* due = EarliestDue(fired)) {
    // A tick that calls DoEvents can move now_ past its timer's next deadline; this list keeps the
    // timer from firing again in this call.
    fired.push_back(due->id);
    Entry& entry = *Find(due->id);
    entry.deadline += entry.interval;
    // Missed ticks are dropped: with interval 100 and deadline 1000, now 1050 gives 1100 and keeps
    // the rhythm, while now 1350 gives 1450.
    if (entry.deadline <= now_) entry.deadline = now_ + entry.interval;
    entry.seenIdle = entry.idle && entry.idle();
    if (entry.seenIdle) continue;
    // A copy, so the tick survives its timer being removed while it runs.
    const std::function<void()> tick = entry.tick;
    tick();
    // The tick may have changed what other timers' idle checks look at, so all are asked afresh.
    Stir();
  }
}

}  // namespace twipkit
