// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>

#include "Geometry.h"

namespace twipkit::xmonkey {

// The pointer as the user moves it, through XTEST: absolute moves go anywhere, relative
// ones are stopped by pointer barriers as a real mouse is. It remembers which of the
// buttons 1 to 3 it holds; the wheel's 4 and 5 are clicked, never held.
class FakePointer {
 public:
  explicit FakePointer(Display* display);

  void MoveTo(Point to);
  void MoveBy(int dx, int dy);
  void Press(unsigned button);
  void Release(unsigned button);
  void Click(unsigned button);

  bool Holds(unsigned button) const;
  bool HoldsAny() const { return held_ != 0; }
  // Where the server has the pointer, and the buttons it reports held (a mask of 1 << b).
  Point Where() const;
  unsigned ServerButtons() const;
  // Lets the server take in everything sent so far.
  void Sync() const;

 private:
  struct State {
    Point at;
    unsigned mask = 0;
  };
  State Query() const;
  void Button(unsigned button, bool down);

  Display* display_;
  unsigned held_ = 0;
};

}  // namespace twipkit::xmonkey
