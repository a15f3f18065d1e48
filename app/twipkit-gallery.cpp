// SPDX-License-Identifier: MIT
#include "twipkit/Version.h"
#include "twipkit/app/Gallery.h"
#include "twipkit/host/sdl/DesktopProgram.h"

// Runs a Gallery window through RunOnDesktop, which receives the command line, version and summary
// and supplies the process's exit status.
int main(int argc, char** argv) {
  return twipkit::RunOnDesktop<twipkit::Gallery>(
      argc, argv,
      {.version = TWIPKIT_VERSION_STRING,
       .summary = "Shows twipkit's gallery window, a scrolling container and the plain scroll\n"
                  "bars on their own, until the window is closed."});
}
