// SPDX-License-Identifier: MIT
#include "twipkit/Version.h"
#include "twipkit/app/Form1.h"
#include "twipkit/host/sdl/DesktopProgram.h"

// Passes the command line, version and summary to RunOnDesktop for a Form1 window and returns its
// result as exit status.
int main(int argc, char** argv) {
  return twipkit::RunOnDesktop<twipkit::Form1>(
      argc, argv,
      {.version = TWIPKIT_VERSION_STRING,
       .summary = "Shows twipkit's demonstration window, its scroll bars, combo and text boxes,\n"
                  "until the window is closed."});
}
