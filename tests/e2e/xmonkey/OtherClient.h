// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>

namespace twipkit::xmonkey {

// Another application on the display, on its own connection: it can grab the pointer and
// take the input focus with a small window of its own in the screen's top left corner.
class OtherClient {
 public:
  // Fails (Connected() false) when the display cannot be opened.
  OtherClient();
  ~OtherClient();
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  bool Connected() const { return display_ != nullptr; }
  // Whether the server granted the grab: it refuses while the program holds the pointer.
  bool Grab();
  void Ungrab();
  void TakeFocus();
  // Without a window manager nobody else hands the focus on.
  void GiveFocusTo(::Window window);
  // Reads what the server sent, so that a grab's events never pile up.
  void Drain();

 private:
  Display* display_;
  ::Window window_ = 0;
};

}  // namespace twipkit::xmonkey
