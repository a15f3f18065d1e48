// SPDX-License-Identifier: MIT
// The smallest program over RunOnDesktop, in the two forms a consumer writes: with main's
// arguments and nothing said of itself, or, when TWIPKIT_PROBE_NAMED is set, with its name
// and its virtual display command as two strings. Its window shows one label.
#include <cstdlib>

#include "twipkit/host/sdl/DesktopProgram.h"
#include "twipkit/host/widgets/Label.h"

namespace {

class Probe : public twipkit::Window {
 public:
  Probe() : Window("Probe"), text(Add<twipkit::Label>("Text")) {
    Caption("desktop program probe");
    Move(0, 0, 3000, 1500);
    text.Move(150, 150, 2700, 300);
    text.Caption("probe");
  }

 private:
  twipkit::Label& text;
};

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("TWIPKIT_PROBE_NAMED") != nullptr) {
    return twipkit::RunOnDesktop<Probe>("named-probe", "xvfb-run -a ./named-probe");
  }
  return twipkit::RunOnDesktop<Probe>(argc, argv);
}
