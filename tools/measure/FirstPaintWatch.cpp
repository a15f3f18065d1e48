// SPDX-License-Identifier: MIT
#include "twipkit/tools/measure/FirstPaintWatch.h"

#include <poll.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace twipkit::measure {
namespace {

// How often a wait with no event looks whether the program is still there.
constexpr int kLookMs = 10;

FirstPaintWatch::Milliseconds Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::steady_clock::now() - start;
}

}  // namespace

// Watching begins here, so the object has to exist before the program starts. The Damage
// extension's event numbers are assigned by the server at run time; the base kept here is what
// Handle compares event types with.
FirstPaintWatch::FirstPaintWatch(::Display* display) : display_(display) {
  int errorBase = 0;
  if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
    throw std::runtime_error("the X server has no Damage extension");
  }
  // Substructure events on the root tell of windows created, resized and mapped directly under it.
  // The XSync makes the server act on this before the constructor returns, so no window created
  // afterwards is missed.
  XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
  XSync(display_, False);
}

FirstPaintWatch::~FirstPaintWatch() {
  XSelectInput(display_, DefaultRootWindow(display_), NoEventMask);
  for (const auto& [window, watched] : windows_) XDamageDestroy(display_, watched.damage);
  XSync(display_, False);
}

// Handles the queued events first and only then looks at the program and the clock, so paint
// already reported counts even if the program has just ended or the time has run out.
FirstPaintWatch::FirstPaint FirstPaintWatch::Wait(ChildProcess& program,
                                                  std::chrono::steady_clock::time_point start,
                                                  std::chrono::milliseconds timeout) {
  while (!painted_) {
    // XPending also sends requests still buffered, such as the XDamageCreate from Created, before
    // the loop goes to sleep in poll.
    while (!painted_ && XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      Handle(event, start);
    }
    if (painted_) break;
    if (!program.Running()) {
      throw std::runtime_error(program.Ending(" before its window was painted" + Progress()));
    }
    if (Since(start) > timeout) {
      throw std::runtime_error(program.Name() + " had no painted window within " +
                               std::to_string(timeout.count()) + " ms" + Progress());
    }
    // Sleeps until the server sends something or kLookMs passes. The result of poll is not needed,
    // as the loop checks everything again.
    pollfd input = {ConnectionNumber(display_), POLLIN, 0};
    poll(&input, 1, kLookMs);
  }
  // painted_ is set only by Damaged, and only while found_ holds a window.
  return *found_;
}

void FirstPaintWatch::Handle(const XEvent& event, std::chrono::steady_clock::time_point start) {
  const Window root = DefaultRootWindow(display_);
  if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
    Created(event.xcreatewindow);
  } else if (event.type == ConfigureNotify && event.xconfigure.event == root) {
    const auto watched = windows_.find(event.xconfigure.window);
    if (watched != windows_.end()) {
      watched->second.coverage.Resize(event.xconfigure.width, event.xconfigure.height);
    }
  } else if (event.type == MapNotify && event.xmap.event == root && !found_ &&
             !event.xmap.override_redirect && windows_.contains(event.xmap.window)) {
    // Only the first mapped window is taken, since found_ is then no longer empty; painted stays
    // zero until Damaged fills it in.
    found_ = FirstPaint{.window = event.xmap.window, .mapped = Since(start)};
  } else if (event.type == damageEventBase_ + XDamageNotify) {
    Damaged(reinterpret_cast<const XDamageNotifyEvent&>(event), start);
  }
}

// Pop-ups (override-redirect) are not the program's window; an input-only window cannot be
// drawn in, and its watch fails harmlessly.
void FirstPaintWatch::Created(const XCreateWindowEvent& created) {
  if (created.override_redirect) return;
  Watched& watched = windows_[created.window];
  // Raw rectangles make the server report each drawing with its own area, with no need to clear
  // the damage between reports.
  watched.damage = XDamageCreate(display_, created.window, XDamageReportRawRectangles);
  watched.coverage.Resize(created.width, created.height);
}

void FirstPaintWatch::Damaged(const XDamageNotifyEvent& damaged,
                              std::chrono::steady_clock::time_point start) {
  const auto watched = windows_.find(damaged.drawable);
  if (watched == windows_.end()) return;
  PaintCoverage& coverage = watched->second.coverage;
  // Coverage is kept for every watched window, but only the found one can end the wait.
  coverage.Add(damaged.area.x, damaged.area.y, damaged.area.width, damaged.area.height);
  if (found_ && found_->window == damaged.drawable && coverage.Complete()) {
    found_->painted = Since(start);
    painted_ = true;
  }
}

std::string FirstPaintWatch::Progress() const {
  if (!found_) return ": no window was mapped";
  // The lookup cannot fail: found_ is only set to a window in windows_, and nothing is erased from
  // that map.
  const double share = windows_.at(found_->window).coverage.Share();
  return ": its window was mapped after " + std::to_string(std::lround(found_->mapped.count())) +
         " ms and " + std::to_string(std::lround(share * 100)) + "% painted";
}

}  // namespace twipkit::measure
