// SPDX-License-Identifier: MIT
// The text box control's Resize, which appends another 200 entries each time: one Resize
// timed after many, so that its cost can be set beside an early one's.
#include <benchmark/benchmark.h>

#include <chrono>

#include "twipkit/controls/containers/ControlTextBox.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// The control where the demonstration window has it; its first sizing is Resize number 1.
class TextBoxControlWindow : public Window {
 public:
  TextBoxControlWindow()
      : Window("TextBoxControl"), control(Add<ControlTextBox>("ControlTextBox1")) {
    Move(0, 0, 8550, 4860);
    control.Move(300, 240, kWidth, 3405);
  }
  // Each write of the other width is one more Resize.
  void ResizeOnce() { control.Width(control.Width() == kWidth ? kWidth + 15 : kWidth); }

  static constexpr float kWidth = 3720;
  ControlTextBox& control;
};

// Each iteration opens a fresh control, resizes it untimed until the Resize numbered by the
// argument is next, and times that one. The text's length says how many Resizes it had.
void BM_ControlTextBoxResizeNumber(benchmark::State& state) {
  const auto number = static_cast<int32_t>(state.range(0));
  int32_t chars = 0;
  for (auto _ : state) {
    HeadlessHost env;
    TextBoxControlWindow& window = env.Open<TextBoxControlWindow>();
    for (int32_t done = 1; done < number - 1; ++done) window.ResizeOnce();
    const auto start = std::chrono::steady_clock::now();
    window.ResizeOnce();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
    const TextBox* text = window.control.FindAs<TextBox>("Text1");
    chars = text != nullptr ? text->TextLength() : 0;
  }
  state.counters["chars"] = chars;
}
// Reaching Resize 1000 takes many of the earlier ones, each dearer than the last: few
// iterations.
BENCHMARK(BM_ControlTextBoxResizeNumber)
    ->Arg(10)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlTextBoxResizeNumber)
    ->Arg(100)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ControlTextBoxResizeNumber)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twipkit
