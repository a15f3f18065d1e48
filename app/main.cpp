#include <cstdio>

#include "app/Form1.h"
#include "host/runtime/Host.h"
#include "host/sdl/SdlPlatform.h"

namespace {

// Exit status when there is nowhere to show the window.
constexpr int kNoDisplay = 2;

}  // namespace

int main() {
  if (!twipkit::SdlPlatform::OpenDisplay()) {
    std::fputs(
        "twipkit-demo: no display found (set DISPLAY, or run it under a virtual one: "
        "xvfb-run ./run)\n",
        stderr);
    twipkit::SdlPlatform::CloseDisplay();
    return kNoDisplay;
  }
  int status = 0;
  {
    twipkit::SdlPlatform platform;
    twipkit::Host host(platform);
    status = host.Run<twipkit::Form1>();
  }
  twipkit::SdlPlatform::CloseDisplay();
  return status;
}
