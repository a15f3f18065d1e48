// SPDX-License-Identifier: MIT
// The demonstration window's costs a user meets: opening it, a DR bar drag move and a move
// over the combo's open rows from the pointer event to the pixels on the window surface (each
// after a sleep and hot), and composing the whole window set beside a plain copy of its frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "OffscreenDesktop.h"
#include "twipkit/app/Form1.h"
#include "twipkit/host/headless/HeadlessHost.h"

namespace twipkit {
namespace {

using Clock = std::chrono::steady_clock;

// How the process spends the gap before each timed step: asleep, as a pointer moving at a
// human pace finds it (the step then pays for waking up), or spinning, so that the step
// finds it running with its caches warm.
enum class Gap { kSleep, kSpin };

void WaitOut(Gap gap, Clock::duration length) {
  if (gap == Gap::kSleep) {
    std::this_thread::sleep_for(length);
    return;
  }
  const Clock::time_point end = Clock::now() + length;
  while (Clock::now() < end) {
  }
}

// Presents are paced at least 4 ms apart. Each iteration first lets that gap pass, untimed,
// so it times the move's own work; prepare runs untimed before each step.
template <typename Step, typename Prepare = void (*)()>
void TimeEachStep(
    benchmark::State& state, Gap gap, Step step, Prepare prepare = [] {}) {
  for (auto _ : state) {
    prepare();
    WaitOut(gap, std::chrono::milliseconds(5));
    const Clock::time_point start = Clock::now();
    step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// A press beside the vertical bar's thumb starts a drag; the pointer then moves two pixels
// up and down the track, and every move repaints the thumb and presents it.
void BM_DrDragMoveToPresent(benchmark::State& state, Gap gap) {
  bench::OffscreenDesktop desktop;
  Form1& form = desktop.Open<Form1>();
  desktop.Press(form, 550, 100);
  int32_t y = 100;
  TimeEachStep(state, gap, [&] {
    y = y == 100 ? 102 : 100;
    desktop.Move(form, 550, y, button::kLeft);
  });
}
BENCHMARK_CAPTURE(BM_DrDragMoveToPresent, after_sleep, Gap::kSleep)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DrDragMoveToPresent, hot, Gap::kSpin)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);

// The combo's panel open, the pointer moves between its second and third rows, so every move
// moves the highlight. The pointer watch keeps ticking; as SDL's offscreen pointer never
// enters the window, the watch closes the panel after a second, and it is opened again
// between two timed moves.
void BM_ComboRowMoveToPresent(benchmark::State& state, Gap gap) {
  bench::OffscreenDesktop desktop;
  Form1& form = desktop.Open<Form1>();
  ControlCombo& combo = form.ControlCombo1;
  const float closedHeight = combo.Height();
  int32_t y = 104;
  int32_t highlightMoves = 0;
  TimeEachStep(
      state, gap,
      [&] {
        const int16_t row = combo.ListGetIndex();
        y = y == 104 ? 118 : 104;
        desktop.Move(form, 360, y, 0);
        highlightMoves += combo.ListGetIndex() != row ? 1 : 0;
      },
      [&] {
        if (combo.Height() == closedHeight) desktop.Click(form, 465, 75);
      });
  if (highlightMoves != static_cast<int32_t>(state.iterations())) {
    state.SkipWithError("a move over the rows left the highlight where it was");
  }
}
BENCHMARK_CAPTURE(BM_ComboRowMoveToPresent, after_sleep, Gap::kSleep)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ComboRowMoveToPresent, hot, Gap::kSpin)
    ->UseManualTime()
    ->Iterations(400)
    ->Unit(benchmark::kMicrosecond);

// One tick of the combo's pointer watch in an idle window, the pointer still: the host
// handles pending input (none), fires the due timers and repaints what they changed, which
// must be nothing. Each iteration first waits, untimed, until a tick is due.
void BM_IdleTick(benchmark::State& state) {
  bench::OffscreenDesktop desktop;
  Form1& form = desktop.Open<Form1>();
  twipkit::Host& host = desktop.Host();
  int32_t repainted = 0;
  for (auto _ : state) {
    std::this_thread::sleep_for(
        std::chrono::microseconds(host.GetPlatform().TimerResolutionMicros()));
    const Clock::time_point start = Clock::now();
    {
      Host::HandlerScope scope(host);
      host.GetPlatform().PumpEvents(host, 0);
      host.RunDueTimers();
      repainted += form.Dirty() ? 1 : 0;
      host.Repaint();
    }
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
  if (repainted != 0) state.SkipWithError("an idle tick changed the window");
}
BENCHMARK(BM_IdleTick)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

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
