// SPDX-License-Identifier: MIT
// Composing a CTL whose content holds N one-line labels, from 10 to 10 000, every one of
// them drawn: the time per label must not depend on N, whether the captions all differ or
// all are the same.
#include <benchmark/benchmark.h>

#include <string>

#include "twipkit/controls/containers/CTL.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// The labels fill the container's view in columns of kRows and start over on top of the
// first ones once it is full, so that the frame keeps its size and every label shows.
constexpr int32_t kRows = 24;
constexpr int32_t kColumns = 5;
constexpr float kColumnPitch = 1200.0f;
constexpr float kRowPitch = 195.0f;

// The container where the gallery has it.
class LabelsWindow : public Window {
 public:
  LabelsWindow(int32_t count, bool distinct)
      : Window("Labels"),
        container(Add<CTL>("CTL1")),
        content(container.AddContained<PictureBox>("PictLabels")) {
    Move(0, 0, 7020, 5445);
    content.Border(BorderStyle::kNone);
    for (int32_t i = 0; i < count; ++i) {
      Label& label = content.Add<Label>("Lbl" + std::to_string(i));
      label.AutoSize(true);
      label.Caption(distinct ? "Label " + std::to_string(i + 1) : std::string("Label"));
      label.Move(static_cast<float>(i / kRows % kColumns) * kColumnPitch,
                 static_cast<float>(i % kRows) * kRowPitch);
    }
    content.Move(0, 0, kColumns * kColumnPitch, kRows * kRowPitch);
    container.Move(120, 120, 6780, 5205);
  }
  CTL& container;
  PictureBox& content;
};

void ComposeLabels(benchmark::State& state, bool distinct) {
  HeadlessHost env;
  LabelsWindow& window = env.Open<LabelsWindow>(static_cast<int32_t>(state.range(0)), distinct);
  for (auto _ : state) {
    window.Invalidate();
    benchmark::DoNotOptimize(env.Render(window).Pixels().data());
  }
}

void BM_CtlComposeDistinctLabels(benchmark::State& state) { ComposeLabels(state, true); }
BENCHMARK(BM_CtlComposeDistinctLabels)
    ->Arg(10)
    ->Arg(100)
    ->Arg(500)
    ->Arg(600)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

// What the same labels cost when every one draws the same caption.
void BM_CtlComposeSharedCaption(benchmark::State& state) { ComposeLabels(state, false); }
BENCHMARK(BM_CtlComposeSharedCaption)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twipkit
