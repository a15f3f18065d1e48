// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <map>
#include <optional>

#include "twipkit/tools/measure/ChildProcess.h"
#include "twipkit/tools/measure/PaintCoverage.h"

namespace twipkit::measure {

// Watches the top-level windows of a display from before a program starts: the first one
// mapped is its window, and it is painted once the server has reported every one of its
// pixels drawn (X Damage), whatever colour they were drawn in. Each window is watched from
// its creation, so no drawing can come before the watch does. A window whose background the
// server paints would count as painted when mapped; SDL's windows have none.
class FirstPaintWatch {
 public:
  using Milliseconds = std::chrono::duration<double, std::milli>;
  struct FirstPaint {
    Window window = 0;
    // From the start given to Wait.
    Milliseconds mapped{};
    Milliseconds painted{};
  };

  // Throws std::runtime_error when the server has no Damage extension.
  explicit FirstPaintWatch(::Display* display);
  ~FirstPaintWatch();
  FirstPaintWatch(const FirstPaintWatch&) = delete;
  FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;

  // Until the program's window is painted. Throws std::runtime_error, saying how far it got,
  // when the program ends first or the timeout passes.
  FirstPaint Wait(ChildProcess& program, std::chrono::steady_clock::time_point start,
                  std::chrono::milliseconds timeout);

 private:
  struct Watched {
    Damage damage = 0;
    PaintCoverage coverage;
  };

  void Handle(const XEvent& event, std::chrono::steady_clock::time_point start);
  void Created(const XCreateWindowEvent& created);
  void Damaged(const XDamageNotifyEvent& damaged, std::chrono::steady_clock::time_point start);
  std::string Progress() const;

  ::Display* display_;
  int damageEventBase_ = 0;
  std::map<Window, Watched> windows_;
  std::optional<FirstPaint> found_;
  bool painted_ = false;
};

}  // namespace twipkit::measure
