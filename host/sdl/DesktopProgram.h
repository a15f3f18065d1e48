#pragma once

#include <cstdio>
#include <future>
#include <string>

#include "host/runtime/Host.h"
#include "host/sdl/SdlPlatform.h"

namespace twipkit {

// Exit status when there is nowhere to show the window.
inline constexpr int kNoDisplayStatus = 2;

// Starts finding and opening the default font on a thread, to be done while SDL opens the
// display; the first widget that needs the font waits for it. A font that cannot be found
// is left for that first use to report, as it would be without this.
std::future<void> PrepareDefaultFont();

// The body of a program that shows window W on the desktop until it is closed. Without a
// display it prints one line, naming the program, the reason and how to run it under a
// virtual display, and returns kNoDisplayStatus; should the display go away while the
// window is open, the program ends with kLostDisplayStatus.
template <typename W>
int RunOnDesktop(const std::string& program, const std::string& virtualDisplayCommand) {
  const std::future<void> font = PrepareDefaultFont();
  int status = kNoDisplayStatus;
  if (SdlPlatform::OpenDisplay(program)) {
    SdlPlatform platform;
    Host host(platform);
    status = host.Run<W>();
  } else {
    // Written with stdio: iostreams would bring the C++ locale machinery into every program
    // for this one line, most of its code and part of its start-up.
    const std::string line = program + ": " + SdlPlatform::NoDisplayReason() +
                             "; to run it on a virtual display: " + virtualDisplayCommand + "\n";
    std::fputs(line.c_str(), stderr);
  }
  SdlPlatform::CloseDisplay();
  return status;
}

}  // namespace twipkit
