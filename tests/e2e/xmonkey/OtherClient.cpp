// SPDX-License-Identifier: MIT
#include "OtherClient.h"

namespace twipkit::xmonkey {

// Acts as a second X client that competes for the pointer and the focus. The constructor returns
// only once its window is mapped, because the server refuses focus to a window that is not
// viewable. Grab, Ungrab and the focus calls need an open display; the last three end in XSync, so
// the server has handled them before the caller goes on.
OtherClient::OtherClient() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) return;
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0,
                                WhitePixel(display_, DefaultScreen(display_)));
  // Selected before mapping, or the MapNotify awaited below could be missed.
  XSelectInput(display_, window_, StructureNotifyMask);
  XMapRaised(display_, window_);
  XEvent event{};
  while (event.type != MapNotify || event.xmap.window != window_) XNextEvent(display_, &event);
}

OtherClient::~OtherClient() {
  if (display_ == nullptr) return;
  XUngrabPointer(display_, CurrentTime);
  XDestroyWindow(display_, window_);
  XCloseDisplay(display_);
}

bool OtherClient::Grab() {
  const unsigned events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  // The async modes keep pointer and keyboard events flowing during the grab.
  const int result = XGrabPointer(display_, DefaultRootWindow(display_), False, events,
                                  GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
  return result == GrabSuccess;
}

void OtherClient::Ungrab() {
  XUngrabPointer(display_, CurrentTime);
  XSync(display_, False);
}

void OtherClient::TakeFocus() {
  XRaiseWindow(display_, window_);
  XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

void OtherClient::GiveFocusTo(::Window window) {
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

void OtherClient::Drain() {
  XEvent event;
  while (XPending(display_) > 0) XNextEvent(display_, &event);
}

}  // namespace twipkit::xmonkey
