#pragma once

#include <iostream>
#include <string>

#include "host/runtime/Host.h"
#include "host/sdl/SdlPlatform.h"

namespace twipkit {

// Exit status when there is nowhere to show the window.
inline constexpr int kNoDisplayStatus = 2;

// The body of a program that shows window W on the desktop until it is closed. Without a
// display it prints one line, naming the program, the reason and how to run it under a
// virtual display, and returns kNoDisplayStatus; should the display go away while the
// window is open, the program ends with kLostDisplayStatus.
template <typename W>
int RunOnDesktop(const std::string& program, const std::string& virtualDisplayCommand) {
  int status = kNoDisplayStatus;
  if (SdlPlatform::OpenDisplay(program)) {
    SdlPlatform platform;
    Host host(platform);
    status = host.Run<W>();
  } else {
    std::cerr << program << ": " << SdlPlatform::NoDisplayReason()
              << "; to run it on a virtual display: " << virtualDisplayCommand << "\n";
  }
  SdlPlatform::CloseDisplay();
  return status;
}

}  // namespace twipkit
