// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

#include "FakePointer.h"
#include "Geometry.h"

namespace twipkit::xmonkey {

// Whether the user can take the pointer anywhere: relative moves, which pointer barriers
// stop, must reach each corner of the screen in turn.
class PointerFreedom {
 public:
  PointerFreedom(FakePointer& pointer, Rect screen);

  // Tries again for up to patience, so that the program has time to hear of a release;
  // true once one try reached all four corners and came back where the pointer was.
  bool Check(std::chrono::milliseconds patience);
  int Tries() const { return tries_; }
  // Where the last try stopped short, and the corner it was going to ("the way back" when it
  // was coming back).
  Point Stuck() const { return stuck_; }
  const char* Missed() const { return missed_; }
  // The box relative moves cannot leave, measured from where the pointer is held, where it
  // is put back.
  Rect HeldBox();
  // Walks the pointer back and forth in small steps along both axes, as a user trying to
  // get out would, measuring the box every few steps: the pixels walked until it was the
  // whole screen, or -1 when it never was.
  int WalkedUntilFree();
  // Clicks buttons 3, 2 and 1 in turn where the pointer is held, each followed by a walk:
  // the button whose click freed the pointer, or 0. A click of the button the program
  // wrongly believes held tells it that button is up.
  unsigned FreeingClick();

 private:
  bool ReachesCorners(Point back);

  FakePointer& pointer_;
  Rect screen_;
  int tries_ = 0;
  Point stuck_;
  const char* missed_ = "";
};

}  // namespace twipkit::xmonkey
