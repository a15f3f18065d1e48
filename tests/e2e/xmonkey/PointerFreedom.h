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
  // true once one try reached all four corners. The pointer is put back where it was.
  bool Check(std::chrono::milliseconds patience);
  int Tries() const { return tries_; }
  // Where the last try stopped short, and the corner it was going to.
  Point Stuck() const { return stuck_; }
  const char* Missed() const { return missed_; }
  // The box relative moves cannot leave, measured from where the pointer is held.
  Rect HeldBox();
  // Walks the pointer back and forth in small steps along both axes, as a user trying to
  // get out would, looking for a way out every few steps: the pixels walked until the
  // corners were reached, or -1 when they never were.
  int WalkedUntilFree();
  // Clicks buttons 3, 2 and 1 in turn where the pointer is held, each followed by a walk:
  // the button whose click freed the pointer, or 0. A click of the button the program
  // wrongly believes held tells it that button is up.
  unsigned FreeingClick();

 private:
  bool ReachesCorners();

  FakePointer& pointer_;
  Rect screen_;
  int tries_ = 0;
  Point stuck_;
  const char* missed_ = "";
};

}  // namespace twipkit::xmonkey
