#include "app/Form1.h"
#include "host/sdl/DesktopProgram.h"

int main() { return twipkit::RunOnDesktop<twipkit::Form1>("twipkit-demo", "xvfb-run -a ./run"); }
