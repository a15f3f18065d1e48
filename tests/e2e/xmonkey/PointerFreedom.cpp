// SPDX-License-Identifier: MIT
#include "PointerFreedom.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>

namespace twipkit::xmonkey {
namespace {

// Farther than any screen is wide, within the 16 bits a relative move carries.
constexpr int kFar = 8000;
constexpr std::chrono::milliseconds kFirstWait{2};
constexpr std::chrono::milliseconds kLongestWait{50};
constexpr std::chrono::milliseconds kAfterClick{50};

struct Corner {
  const char* name;
  Point by;
  Point at;
};

struct Walk {
  int dx;
  int dy;
  int steps;
};
// Down and up, then right and left, 2 px a step, well past the 11 px a held drag might
// want along its track; the box measured every fourth step. The corners are not tried
// there: SDL takes a confinement's barriers down while the pointer is outside its window,
// which would count as freedom.
constexpr std::array<Walk, 4> kWalks = {{{0, 2, 40}, {0, -2, 80}, {2, 0, 40}, {-2, 0, 80}}};
constexpr int kStepsPerTry = 4;

}  // namespace

PointerFreedom::PointerFreedom(FakePointer& pointer, Rect screen)
    : pointer_(pointer), screen_(screen) {}

bool PointerFreedom::Check(std::chrono::milliseconds patience) {
  const Point start = pointer_.Where();
  const auto deadline = std::chrono::steady_clock::now() + patience;
  auto wait = kFirstWait;
  tries_ = 0;
  while (true) {
    ++tries_;
    if (ReachesCorners(start)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(wait);
    wait = std::min(wait * 2, kLongestWait);
  }
}

// Straight moves, because a slanted one that starts outside a confinement's barriers may
// slip past them. Whichever side the pointer starts on, two moves along an axis take it
// between the barriers across that axis, and the next two find each.
Rect PointerFreedom::HeldBox() {
  const Point held = pointer_.Where();
  const auto edge = [this](int dx, int dy) {
    pointer_.MoveBy(dx, dy);
    const Point at = pointer_.Where();
    return dx != 0 ? at.x : at.y;
  };
  edge(-kFar, 0);
  edge(kFar, 0);
  const int left = edge(-kFar, 0);
  const int right = edge(kFar, 0);
  edge(0, -kFar);
  edge(0, kFar);
  const int top = edge(0, -kFar);
  const int bottom = edge(0, kFar);
  pointer_.MoveTo(held);
  return {left, top, right - left + 1, bottom - top + 1};
}

int PointerFreedom::WalkedUntilFree() {
  int walked = 0;
  for (const Walk& walk : kWalks) {
    for (int step = 1; step <= walk.steps; ++step) {
      const Point before = pointer_.Where();
      pointer_.MoveBy(walk.dx, walk.dy);
      const Point after = pointer_.Where();
      walked += std::abs(after.x - before.x) + std::abs(after.y - before.y);
      if (step % kStepsPerTry != 0) continue;
      // The program takes a moment to hear of the moves and let go.
      pointer_.Sync();
      std::this_thread::sleep_for(kFirstWait);
      if (HeldBox() == screen_) return walked;
    }
  }
  return -1;
}

unsigned PointerFreedom::FreeingClick() {
  for (unsigned button = 3; button >= 1; --button) {
    pointer_.Click(button);
    pointer_.Sync();
    std::this_thread::sleep_for(kAfterClick);
    if (WalkedUntilFree() >= 0) return button;
  }
  return 0;
}

// The corners in an order that crosses every barrier of a confinement both ways, then back
// to where the try is to end, into the window: SDL takes a confinement's barriers down
// while the pointer is outside its window and puts them up when it comes back.
bool PointerFreedom::ReachesCorners(Point back) {
  const Point top_left = {screen_.left, screen_.top};
  const Point top_right = {screen_.Right() - 1, screen_.top};
  const Point bottom_right = {screen_.Right() - 1, screen_.Bottom() - 1};
  const Point bottom_left = {screen_.left, screen_.Bottom() - 1};
  const std::array<Corner, 4> corners = {{
      {"the top left corner", {-kFar, -kFar}, top_left},
      {"the top right corner", {kFar, 0}, top_right},
      {"the bottom right corner", {0, kFar}, bottom_right},
      {"the bottom left corner", {-kFar, 0}, bottom_left},
  }};
  for (const Corner& corner : corners) {
    pointer_.MoveBy(corner.by.x, corner.by.y);
    stuck_ = pointer_.Where();
    missed_ = corner.name;
    if (!(stuck_ == corner.at)) return false;
  }
  missed_ = "the way back";
  pointer_.MoveBy(back.x - stuck_.x, back.y - stuck_.y);
  stuck_ = pointer_.Where();
  return stuck_ == back;
}

}  // namespace twipkit::xmonkey
