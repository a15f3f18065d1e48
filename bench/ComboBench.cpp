// SPDX-License-Identifier: MIT
// Filling a combo: N AddItem calls into a fresh combo, up to the 32767 items it holds, with
// the fitted complexity, which must come out linear in N.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <string>
#include <vector>

#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// A combo where the demonstration window has it.
class ComboWindow : public Window {
 public:
  ComboWindow() : Window("Combo"), combo(Add<ControlCombo>("ControlCombo1")) {
    Move(0, 0, 8550, 4860);
    combo.Move(4740, 960, 2340, 285);
  }
  ControlCombo& combo;
};

// Each iteration fills a fresh combo; only the AddItem calls are timed, by the clock
// around them. glibc gives freed memory back to the system by thresholds that depend on
// what was freed before, so some counts would pay fresh page faults in every iteration and
// others in none (measured: 267 000 faults at 16383 items, 4 800 at 32767); with the
// thresholds fixed every count runs on a warm heap and the fit shows AddItem's own growth.
void BM_AddItems(benchmark::State& state) {
  constexpr int kKeptBytes = 64 << 20;
  mallopt(M_TRIM_THRESHOLD, kKeptBytes);
  mallopt(M_MMAP_THRESHOLD, kKeptBytes);
  const auto count = static_cast<int32_t>(state.range(0));
  std::vector<std::string> items;
  items.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) items.push_back("Essai" + std::to_string(i));
  for (auto _ : state) {
    HeadlessHost env;
    ComboWindow& window = env.Open<ComboWindow>();
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& item : items) window.combo.AddItem(item);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
  }
  state.SetComplexityN(count);
}
// Counts one short of a power of two, like the 32767 the combo holds: the item list is
// 1-based, so 2^k items take 2^k + 1 places, and a count of 2^k would end on the list's
// doubling while the others do not.
BENCHMARK(BM_AddItems)
    ->Arg(4095)
    ->Arg(8191)
    ->Arg(16383)
    ->Arg(ControlCombo::kMaxItems)
    ->Complexity(benchmark::oN)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace twipkit
