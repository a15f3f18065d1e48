// Random input streams for the demonstration window: pointer moves, presses and releases
// anywhere (including far outside), clock steps, keys and text. Whatever arrives, the
// controls must not crash or hit undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Form1.h"
#include "fuzz/support/FuzzBytes.h"
#include "host/headless/HeadlessHost.h"

namespace {

constexpr twipkit::Key kKeys[] = {
    twipkit::Key::kBackspace, twipkit::Key::kDelete, twipkit::Key::kLeft, twipkit::Key::kRight,
    twipkit::Key::kUp,        twipkit::Key::kDown,   twipkit::Key::kHome, twipkit::Key::kEnd,
    twipkit::Key::kEnter,     twipkit::Key::kTab,    twipkit::Key::kA,    twipkit::Key::kC,
    twipkit::Key::kX,         twipkit::Key::kV};

void Step(twipkit::HeadlessHost& env, twipkit::Form1& window, twipkit::fuzz::FuzzBytes& bytes) {
  const int16_t buttons[] = {twipkit::button::kLeft, twipkit::button::kRight,
                             twipkit::button::kMiddle};
  switch (bytes.Next() % 7) {
    case 0:
      env.MoveToWindow(window, bytes.Next() * 3 - 100, bytes.Next() * 2 - 100);
      break;
    case 1:
      env.MoveBy(bytes.NextSigned16() % 300, bytes.NextSigned16() % 300);
      break;
    case 2:
      env.Press(buttons[bytes.Next() % 3]);
      break;
    case 3:
      env.Release(buttons[bytes.Next() % 3]);
      break;
    case 4:
      env.Advance(bytes.Next() * 4);
      break;
    case 5:
      env.Key(kKeys[bytes.Next() % std::size(kKeys)], static_cast<int16_t>(bytes.Next() % 8));
      break;
    default:
      env.Type(std::string(1, static_cast<char>(bytes.Next())));
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  twipkit::HeadlessHost env;
  twipkit::Form1& window = env.Open<twipkit::Form1>();
  twipkit::fuzz::FuzzBytes bytes(data, size);
  for (int steps = 0; steps < 400 && !bytes.Empty(); ++steps) Step(env, window, bytes);
  env.Render(window);
  return 0;
}
