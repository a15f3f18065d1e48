// SPDX-License-Identifier: MIT
#include "twipkit/host/runtime/Host.h"

#include <algorithm>

namespace twipkit {
namespace {

// Never sleep longer than this with nothing scheduled, so a stuck platform is noticed.
constexpr int64_t kIdleWaitMicros = 1'000'000;

}  // namespace

Host::HandlerScope::HandlerScope(Host& host) : host_(host) { ++host_.depth_; }

// Only the outermost scope destroys unloaded widgets, so a handler that calls DoEvents can still
// use its own widget afterwards.
Host::HandlerScope::~HandlerScope() {
  if (--host_.depth_ == 0) Widget::DestroyUnloaded(IssueKey());
}

Host::Host(Platform& platform)
    : platform_(platform),
      scheduler_(platform.TimerResolutionMicros()),
      previous_(Services::Install({&scheduler_, this, &platform_}, IssueKey())) {
  // The clock is set at once so that a timer started before the first RunDueTimers counts from the
  // present time.
  scheduler_.Now(platform_.NowMicros());
  pointer_.OnPress([this](Widget& widget) {
    if (widget.TakesFocus()) focus_.SetFocus(&widget);
  });
}

Host::~Host() {
  // The windows go while this host's services are still installed; the previous set returns only
  // after the unloaded widgets are destroyed.
  windows_.clear();
  Widget::DestroyUnloaded(IssueKey());
  Services::Install(previous_, IssueKey());
}

void Host::Open(Window& window) {
  HandlerScope scope(*this);
  window.Load();
  platform_.OpenWindow(window);
  window.MarkShown(IssueKey());
  focus_.FocusFirst(window);
  Repaint();
}

void Host::Close(Window& window) {
  if (!window.Shown()) return;
  // Marked before the platform is told, so a nested Close returns at the check above.
  window.MarkClosed(IssueKey());
  platform_.CloseWindow(window);
}

bool Host::AnyWindowShown() const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [](const auto& window) { return window->Shown(); });
}

void Host::RunDueTimers() {
  HandlerScope scope(*this);
  scheduler_.Now(platform_.NowMicros());
  scheduler_.RunDue();
}

void Host::Repaint() {
  for (const auto& window : windows_) {
    if (!window->Shown() || !window->Dirty()) continue;
    platform_.Present(*window);
    window->Presented(IssueKey());
  }
}

void Host::DoEvents() {
  HandlerScope scope(*this);
  platform_.PumpEvents(*this, 0);
  scheduler_.Stir();
  RunDueTimers();
  Repaint();
}

int Host::RunLoop() {
  while (AnyWindowShown()) {
    {
      // This scope ends before the wait, so widgets unloaded by a tick are not kept through it.
      HandlerScope scope(*this);
      RunDueTimers();
      Repaint();
    }
    // Idle timers' ticks are left out: input, which is what can end an idle spell, wakes it.
    const auto next = scheduler_.NextWake();
    // A deadline 16,000 microseconds ahead waits that long, an overdue one waits 0, and one 3
    // seconds ahead is cut to 1,000,000.
    const int64_t wait =
        next ? std::clamp<int64_t>(*next - platform_.NowMicros(), 0, kIdleWaitMicros)
             : kIdleWaitMicros;
    HandlerScope scope(*this);
    platform_.PumpEvents(*this, wait);
    scheduler_.Stir();
  }
  return 0;
}

}  // namespace twipkit
