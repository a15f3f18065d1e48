// SPDX-License-Identifier: MIT
// Another client on the display, taking from the program under test what a second
// application can take: "grab" grabs the pointer, "focus" maps a small window and gives it
// the input focus. Once it holds what it took it prints "grabbed" or "focused"; on SIGTERM
// or SIGINT it lets go (ungrabs, or gives the focus back to the window that had it) and
// ends with status 0.
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

// Waits for SIGTERM or SIGINT, which must have been blocked before.
void WaitForTheEnd(const sigset_t& endings) {
  int received = 0;
  sigwait(&endings, &received);
}

int Grab(Display* display, const sigset_t& endings) {
  const unsigned int events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;
  const int result = XGrabPointer(display, DefaultRootWindow(display), False, events, GrabModeAsync,
                                  GrabModeAsync, None, None, CurrentTime);
  if (result != GrabSuccess) {
    std::fprintf(stderr, "x11-other-client: the pointer grab was refused (%d)\n", result);
    return 1;
  }
  XSync(display, False);
  std::printf("grabbed\n");
  std::fflush(stdout);
  WaitForTheEnd(endings);
  XUngrabPointer(display, CurrentTime);
  XSync(display, False);
  return 0;
}

int Focus(Display* display, const sigset_t& endings) {
  ::Window before = None;
  int revertBefore = RevertToNone;
  XGetInputFocus(display, &before, &revertBefore);
  // In the screen's top left corner, away from the window under test.
  const ::Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100,
                                              0, 0, WhitePixel(display, DefaultScreen(display)));
  XSelectInput(display, window, StructureNotifyMask);
  XMapRaised(display, window);
  XEvent event{};
  while (event.type != MapNotify || event.xmap.window != window) XNextEvent(display, &event);
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  XSync(display, False);
  std::printf("focused\n");
  std::fflush(stdout);
  WaitForTheEnd(endings);
  // Without a window manager nobody else gives the focus back.
  if (before != None && before != PointerRoot) {
    XSetInputFocus(display, before, revertBefore, CurrentTime);
  }
  XDestroyWindow(display, window);
  XSync(display, False);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool grab = argc == 2 && std::strcmp(argv[1], "grab") == 0;
  const bool focus = argc == 2 && std::strcmp(argv[1], "focus") == 0;
  if (!grab && !focus) {
    std::fprintf(stderr, "usage: x11-other-client grab|focus\n");
    return 2;
  }
  sigset_t endings;
  sigemptyset(&endings);
  sigaddset(&endings, SIGTERM);
  sigaddset(&endings, SIGINT);
  sigprocmask(SIG_BLOCK, &endings, nullptr);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11-other-client: cannot open the display\n");
    return 1;
  }
  const int status = grab ? Grab(display, endings) : Focus(display, endings);
  XCloseDisplay(display);
  return status;
}
