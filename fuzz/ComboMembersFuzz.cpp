// SPDX-License-Identifier: MIT
// The combo's members called with any arguments in any order, among pointer input and
// clock steps over it: items added (up to its limit), rows unloaded, items shown and
// replaced at any index, locking, colours, arrows drawn on any surface, sizes down to
// nothing. Whatever the order, the combo must not crash or hit undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/fuzz/support/EventStream.h"
#include "twipkit/fuzz/support/FuzzBytes.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"

namespace {

using twipkit::ControlCombo;
using twipkit::fuzz::FuzzBytes;

class ComboWindow : public twipkit::Window {
 public:
  ComboWindow()
      : Window("ComboWindow"),
        combo(Add<ControlCombo>("ControlCombo1")),
        surface(Add<twipkit::PictureBox>("Surface")) {
    Move(0, 0, 8000, 6000);
    combo.Move(600, 300, 2340, 285);
    surface.Move(4000, 300, 600, 600);
  }
  ControlCombo& combo;
  twipkit::PictureBox& surface;
};

void Call(ComboWindow& window, FuzzBytes& bytes) {
  ControlCombo& combo = window.combo;
  switch (bytes.Next() % 9) {
    case 0:
      combo.AddItem(bytes.NextText());
      break;
    case 1: {
      // Many items at once, to reach the ten rows and the list's bar.
      const int count = bytes.Next();
      for (int i = 0; i < count; ++i) combo.AddItem("Item" + std::to_string(i));
      break;
    }
    case 2:
      combo.RemoveLabel();
      break;
    case 3:
      static_cast<void>(combo.ListIndex(static_cast<int16_t>(bytes.NextSigned16())));
      break;
    case 4:
      combo.List(static_cast<int16_t>(bytes.NextSigned16()), bytes.NextText());
      break;
    case 5:
      combo.Locked(static_cast<int16_t>(bytes.NextSigned16()));
      static_cast<void>(combo.ListCount() + combo.ListGetIndex());
      break;
    case 6:
      combo.BackColor(static_cast<twipkit::Colour>(bytes.NextSigned32()));
      break;
    case 7: {
      const auto offset = static_cast<int16_t>(bytes.NextSigned16());
      const auto width = static_cast<float>(bytes.NextSigned16());
      const auto height = static_cast<float>(bytes.NextSigned16());
      const std::string fleche = bytes.Next() % 3 == 0 ? "<" : (bytes.Next() % 2 == 0 ? ">" : "");
      const auto colour = static_cast<int16_t>(bytes.NextSigned16());
      combo.Triangle(window.surface, offset, width, height, fleche, colour);
      break;
    }
    default:
      combo.Move(combo.Left(), combo.Top(), static_cast<float>(bytes.NextSigned16()),
                 static_cast<float>(bytes.NextSigned16()));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  twipkit::HeadlessHost env;
  ComboWindow& window = env.Open<ComboWindow>();
  FuzzBytes bytes(data, size);
  for (int steps = 0; steps < 300 && !bytes.Empty(); ++steps) {
    if (bytes.Next() % 2 == 0) {
      Call(window, bytes);
    } else {
      twipkit::fuzz::StreamStep(env, window, bytes);
    }
  }
  env.Render(window);
  return 0;
}
