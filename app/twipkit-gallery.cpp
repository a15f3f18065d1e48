#include "app/Gallery.h"
#include "host/sdl/DesktopProgram.h"

int main() {
  return twipkit::RunOnDesktop<twipkit::Gallery>("twipkit-gallery", "xvfb-run -a ./run gallery");
}
