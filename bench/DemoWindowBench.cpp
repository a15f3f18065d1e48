// The demonstration window's costs a user meets: opening it, a DR bar drag move from the
// pointer event to the pixels on the window surface, and composing the whole window set
// beside a plain copy of its frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "OffscreenDesktop.h"
#include "app/Form1.h"
#include "host/headless/HeadlessHost.h"

namespace twipkit {
namespace {

using Clock = std::chrono::steady_clock;

// Presents are paced at least 4 ms apart. Each iteration first lets that gap pass, untimed,
// so it times the move's own work as a pointer moving at a human pace meets it.
template <typename Step>
void TimeEachStep(benchmark::State& state, Step step) {
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const Clock::time_point start = Clock::now();
    step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// A press beside the vertical bar's thumb starts a drag; the pointer then moves two pixels
// up and down the track, and every move repaints the thumb and presents it.
void BM_DrDragMoveToPresent(benchmark::State& state) {
  bench::OffscreenDesktop desktop;
  Form1& form = desktop.Open<Form1>();
  desktop.Press(form, 550, 100);
  int32_t y = 100;
  TimeEachStep(state, [&] {
    y = y == 100 ? 102 : 100;
    desktop.Move(form, 550, y, button::kLeft);
  });
}
BENCHMARK(BM_DrDragMoveToPresent)->UseManualTime()->Iterations(400)->Unit(benchmark::kMicrosecond);

// What the window costs at start-up beyond the display and the font: creating its
// controls, loading it and composing its first frame.
void BM_OpenDemoWindow(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessHost env;
    benchmark::DoNotOptimize(&env.Open<Form1>());
  }
}
BENCHMARK(BM_OpenDemoWindow)->Unit(benchmark::kMicrosecond);

void BM_ComposeCompleteWindow(benchmark::State& state) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  for (auto _ : state) {
    form.Invalidate();
    benchmark::DoNotOptimize(env.Render(form).Pixels().data());
  }
}
BENCHMARK(BM_ComposeCompleteWindow)->Unit(benchmark::kMicrosecond);

// What composing is measured against: the finished frame copied once, pixel for pixel.
void BM_CopyWindowFrame(benchmark::State& state) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  const std::vector<uint32_t>& frame = env.Render(form).Pixels();
  std::vector<uint32_t> copy(frame.size());
  for (auto _ : state) {
    std::copy(frame.begin(), frame.end(), copy.begin());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyWindowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twipkit
