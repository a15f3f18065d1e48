// SPDX-License-Identifier: MIT
// A thumb drag move on each plain bar: the vertical one repaints its whole track ramp and
// copies the face through its mask at every move; the horizontal one only moves its image.
#include <benchmark/benchmark.h>

#include "twipkit/controls/scrollbars/plain/ControlHScrollBar.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// A vertical bar with a 2310-twip track at (600, 570) and a horizontal one with a
// 2970-twip track at (1050, 3600), both running 0 to 100.
class PlainBars : public Window {
 public:
  PlainBars()
      : Window("PlainBars"),
        vertical(Add<ControlVScrollBar>("ControlVScrollBar1")),
        horizontal(Add<ControlHScrollBar>("ControlHScrollBar1")) {
    Move(0, 0, 9000, 6000);
    vertical.Move(600, 120, 690, 3210);
    horizontal.Move(600, 3600, 3870, 1095);
    vertical.Max(100);
    horizontal.Max(100);
  }
  ControlVScrollBar& vertical;
  ControlHScrollBar& horizontal;
};

// Presses the track beside the thumb at (x, y), then drags back and forth by 30 twips along
// it: the handlers' own work, without composing the frame (ComposeFrameBench measures that).
void DragBackAndForth(benchmark::State& state, float x, float y, bool vertical) {
  HeadlessHost env;
  PlainBars& bars = env.Open<PlainBars>();
  PointerDispatcher& pointer = env.Host().Pointer();
  pointer.Press(bars, x, y, 1, 0);
  float along = 0.0f;
  for (auto _ : state) {
    along = along == 0.0f ? 30.0f : 0.0f;
    pointer.Move(bars, vertical ? x : x + along, vertical ? y + along : y, 1, 0);
  }
}

void BM_VerticalPlainDragMove(benchmark::State& state) {
  DragBackAndForth(state, 900, 570 + 1155, true);
}
BENCHMARK(BM_VerticalPlainDragMove);

void BM_HorizontalPlainDragMove(benchmark::State& state) {
  DragBackAndForth(state, 1050 + 1485, 3600 + 100, false);
}
BENCHMARK(BM_HorizontalPlainDragMove);

}  // namespace
}  // namespace twipkit
