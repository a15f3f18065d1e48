// SPDX-License-Identifier: MIT
// Editing a text box in every way a program and a user can: any text (valid UTF-8 or not),
// any selection numbers, keys with any shift state, typing, the clipboard in both
// directions, presses and drags, and sizes down to nothing. Whatever the order, the box
// must not crash or hit undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "twipkit/fuzz/support/FuzzBytes.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"

namespace {

using twipkit::Key;
using twipkit::TextBox;
using twipkit::fuzz::FuzzBytes;

class Boxes : public twipkit::Window {
 public:
  Boxes() : Window("Boxes"), multi(Add<TextBox>("Multi", true)), single(Add<TextBox>("Single")) {
    Move(0, 0, 6000, 4500);
    multi.Move(150, 150, 3000, 2400);
    single.Move(150, 2700, 3000, 300);
  }
  TextBox& multi;
  TextBox& single;
};

constexpr Key kKeys[] = {Key::kBackspace, Key::kDelete, Key::kLeft, Key::kRight, Key::kUp,
                         Key::kDown,      Key::kHome,   Key::kEnd,  Key::kEnter, Key::kTab,
                         Key::kA,         Key::kC,      Key::kX,    Key::kV,     Key::kOther};

void Step(twipkit::HeadlessHost& env, Boxes& window, FuzzBytes& bytes) {
  TextBox& box = bytes.Next() % 2 == 0 ? window.multi : window.single;
  switch (bytes.Next() % 10) {
    case 0:
      box.Text(bytes.NextText());
      break;
    case 1:
      box.SelStart(bytes.NextSigned32());
      break;
    case 2:
      box.SelLength(bytes.NextSigned32());
      break;
    case 3:
      env.Platform().ClipboardText(bytes.NextText());
      break;
    case 4:
      env.Key(kKeys[bytes.Next() % std::size(kKeys)], static_cast<int16_t>(bytes.Next() % 8));
      break;
    case 5:
      env.Type(bytes.NextText());
      break;
    case 6:
      env.MoveToWindow(window, bytes.Next() * 2 - 50, bytes.Next() * 2 - 50);
      break;
    case 7:
      if (bytes.Next() % 2 == 0) {
        env.Press();
      } else {
        env.Release();
      }
      break;
    case 8:
      box.Move(box.Left(), box.Top(), static_cast<float>(bytes.NextSigned16()),
               static_cast<float>(bytes.NextSigned16()));
      break;
    default:
      box.Locked(bytes.Next() % 2 == 0);
      static_cast<void>(box.SelText());
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  twipkit::HeadlessHost env;
  Boxes& window = env.Open<Boxes>();
  FuzzBytes bytes(data, size);
  for (int steps = 0; steps < 300 && !bytes.Empty(); ++steps) {
    Step(env, window, bytes);
    if (steps % 50 == 0) env.Render(window);
  }
  env.Render(window);
  return 0;
}
