// SPDX-License-Identifier: MIT
// The work a DR scroll bar does on the user's behalf: a Resize (three gradients and two
// arrow fans), a thumb drag move, and one arrow step.
#include <benchmark/benchmark.h>

#include "twipkit/app/Form1.h"
#include "twipkit/drawing/DrawingTool.h"
#include "twipkit/host/headless/HeadlessHost.h"

namespace twipkit {
namespace {

void BM_FillDegradeTrack(benchmark::State& state) {
  HeadlessHost env;
  PictureBox track("PictImg");
  track.Border(BorderStyle::kNone);
  track.AutoRedraw(true);
  track.Move(0, 0, 435, 3555);
  DrawingTool tool;
  const int32_t mode = 0;
  const int32_t start = RGB(253, 253, 254);
  const int32_t end = RGB(23, 3, 134);
  for (auto _ : state) tool.Fill_degrade(track, mode, start, end);
}
BENCHMARK(BM_FillDegradeTrack);

void BM_VerticalBarResize(benchmark::State& state) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  float height = 4455;
  for (auto _ : state) {
    height = height == 4455 ? 4470 : 4455;
    form.ControlVScrollBarDR1.Height(height);
  }
}
BENCHMARK(BM_VerticalBarResize);

void BM_ThumbDragMoveAndRepaint(benchmark::State& state) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  PointerDispatcher& pointer = env.Host().Pointer();
  pointer.Press(form, 8250, 1500, 1, 0);
  float y = 1500;
  for (auto _ : state) {
    y = y == 1500 ? 1530 : 1500;
    pointer.Move(form, 8250, y, 1, 0);
    env.Host().Repaint();
  }
}
BENCHMARK(BM_ThumbDragMoveAndRepaint);

}  // namespace
}  // namespace twipkit
