#include "app/Form1.h"
#include "host/sdl/DesktopProgram.h"

int main(int argc, char** argv) {
  return twipkit::RunOnDesktop<twipkit::Form1>(
      argc, argv,
      {.version = TWIPKIT_VERSION,
       .summary = "Shows twipkit's demonstration window, its scroll bars, combo and text boxes,\n"
                  "until the window is closed."});
}
