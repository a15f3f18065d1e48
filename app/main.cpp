#include <SDL2/SDL.h>

#include <cstdio>

#include "app/Form1.h"
#include "host/Host.h"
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
    SDL_Quit();
    return kNoDisplay;
  }
  int status = 0;
  {
    twipkit::SdlPlatform platform;
    twipkit::Host host(platform);
    status = host.Run<twipkit::Form1>();
  }
  SDL_Quit();
  return status;
}
