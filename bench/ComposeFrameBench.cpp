// SPDX-License-Identifier: MIT
// How long the host takes to compose a window the size of the demonstration window, at
// scale 1 and in the device pixels of the desktop scales, and to fan an arrow face of 151
// lines into a surface.
#include <benchmark/benchmark.h>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

class BenchWindow : public Window {
 public:
  BenchWindow() : Window("Bench") {
    Move(0, 0, 8550, 4860);
    for (int i = 0; i < 6; ++i) {
      PictureBox& box = Add<PictureBox>("Box" + std::to_string(i));
      box.AutoRedraw(true);
      box.Move(300.0f + 1200.0f * static_cast<float>(i), 300, 1000, 4000);
      Label& label = box.Add<Label>("Caption");
      label.Caption("Essai" + std::to_string(i));
      label.Move(30, 60, 900, 195);
    }
  }
};

// The argument is the scale in quarters.
void BM_ComposeFrame(benchmark::State& state) {
  const DeviceScale scale = DeviceScale::Nearest(static_cast<double>(state.range(0)) / 4.0);
  HeadlessHost env(1920, 1080, scale);
  BenchWindow& window = env.Open<BenchWindow>();
  for (auto _ : state) {
    window.Invalidate();
    benchmark::DoNotOptimize(env.Render(window).Pixels().data());
  }
}
BENCHMARK(BM_ComposeFrame)->Arg(4)->Arg(6)->Arg(8);

void BM_ArrowFan(benchmark::State& state) {
  HeadlessHost env;
  PictureBox box("Arrow");
  box.AutoRedraw(true);
  box.Move(0, 0, 435, 435);
  for (auto _ : state) {
    for (int i = 0; i <= 150; ++i) {
      box.Line(217.5f, 142.5f, 142.5f + static_cast<float>(i), 292.5f, RGB(0, 0, 0));
    }
    benchmark::DoNotOptimize(box.Image().Pixels().data());
  }
}
BENCHMARK(BM_ArrowFan);

}  // namespace
}  // namespace twipkit
