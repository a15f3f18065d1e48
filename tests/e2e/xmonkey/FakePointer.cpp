// SPDX-License-Identifier: MIT
#include "FakePointer.h"

#include <X11/extensions/XTest.h>

namespace twipkit::xmonkey {
namespace {

// Turns moves and clicks into XTEST requests, each flushed at once, and reads the pointer back by
// asking the server. Press and Release record in held_ what they sent, while ServerButtons reports
// the server's own view in the same bit layout.
constexpr unsigned kServerButtonMasks[] = {Button1Mask, Button2Mask, Button3Mask, Button4Mask,
                                           Button5Mask};

}  // namespace

FakePointer::FakePointer(Display* display) : display_(display) {}

void FakePointer::MoveTo(Point to) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), to.x, to.y, CurrentTime);
  XFlush(display_);
}

void FakePointer::MoveBy(int dx, int dy) {
  XTestFakeRelativeMotionEvent(display_, dx, dy, CurrentTime);
  XFlush(display_);
}

void FakePointer::Press(unsigned button) {
  Button(button, true);
  // Pressing button 3 sets 1 << 3, or 8; buttons 4 and 5 leave held_ alone, so a wheel notch never
  // counts as held.
  if (button <= 3) held_ |= 1u << button;
}

void FakePointer::Release(unsigned button) {
  Button(button, false);
  if (button <= 3) held_ &= ~(1u << button);
}

void FakePointer::Click(unsigned button) {
  Button(button, true);
  Button(button, false);
}

bool FakePointer::Holds(unsigned button) const { return (held_ & (1u << button)) != 0; }

Point FakePointer::Where() const { return Query().at; }

// As a mask of 1 << button, like the one the monkey keeps, so the two compare.
unsigned FakePointer::ServerButtons() const {
  const unsigned mask = Query().mask;
  unsigned buttons = 0;
  for (unsigned button = 1; button <= 5; ++button) {
    // Button 1 is at index 0 of the table, hence the minus one.
    if ((mask & kServerButtonMasks[button - 1]) != 0) buttons |= 1u << button;
  }
  return buttons;
}

FakePointer::State FakePointer::Query() const {
  ::Window root = 0;
  ::Window child = 0;
  State state;
  Point in_child;
  // The query waits for a reply, and the server handles one connection's requests in order, so
  // Where right after MoveBy already sees that move.
  XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &state.at.x, &state.at.y,
                &in_child.x, &in_child.y, &state.mask);
  return state;
}

void FakePointer::Sync() const { XSync(display_, False); }

void FakePointer::Button(unsigned button, bool down) {
  XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
  XFlush(display_);
}

}  // namespace twipkit::xmonkey
