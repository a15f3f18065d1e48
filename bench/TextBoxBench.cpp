// SPDX-License-Identifier: MIT
// A multi-line text box that holds 1 MB of text: moving its caret the way the text box
// control's scroll bar moves it (each SelStart jumps a third of the text on, so the view
// scrolls every time), and adding one character at its end.
#include <benchmark/benchmark.h>

#include <string>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

constexpr size_t kTextBytes = size_t{1} << 20;

// Numbered entries, each followed by a TAB, as the text box control fills itself.
std::string OneMegabyteOfEntries() {
  std::string text;
  for (int32_t entry = 1; text.size() < kTextBytes; ++entry) {
    text += std::to_string(entry) + '\t';
  }
  text.resize(kTextBytes);
  return text;
}

// The text box control's inner box: 2730 x 2805 twips.
class BigTextWindow : public Window {
 public:
  BigTextWindow() : Window("BigText"), box(Add<TextBox>("Text1", true)) {
    Move(0, 0, 3000, 3000);
    box.Move(30, 15, 2730, 2805);
    box.Text(OneMegabyteOfEntries());
  }
  TextBox& box;
};

void MoveCaretOnAThird(benchmark::State& state, bool repaint) {
  HeadlessHost env;
  BigTextWindow& window = env.Open<BigTextWindow>();
  const int32_t length = window.box.TextLength();
  int32_t caret = 0;
  for (auto _ : state) {
    caret = (caret + length / 3 + 1) % length;
    window.box.SelStart(caret);
    if (repaint) env.Host().Repaint();
  }
  state.counters["chars"] = length;
}

void BM_SelStartOneMegabyte(benchmark::State& state) { MoveCaretOnAThird(state, false); }
BENCHMARK(BM_SelStartOneMegabyte)->Unit(benchmark::kMicrosecond);

// The same with the window composed afresh after each move, as the next present does.
void BM_SelStartOneMegabyteAndRepaint(benchmark::State& state) { MoveCaretOnAThird(state, true); }
BENCHMARK(BM_SelStartOneMegabyteAndRepaint)->Unit(benchmark::kMicrosecond);

// One character typed with the caret at the end, as the user adds to the text. A fixed
// count of iterations keeps the text at 1 MB however fast each is.
void BM_TypeAtEndOfOneMegabyte(benchmark::State& state) {
  HeadlessHost env;
  BigTextWindow& window = env.Open<BigTextWindow>();
  window.box.SelStart(window.box.TextLength());
  for (auto _ : state) window.box.TextInput("x");
  state.counters["chars"] = window.box.TextLength();
}
BENCHMARK(BM_TypeAtEndOfOneMegabyte)->Iterations(200)->Unit(benchmark::kMicrosecond);

// One character added by writing the whole text, as the text box control adds its entries.
void BM_AppendByTextOfOneMegabyte(benchmark::State& state) {
  HeadlessHost env;
  BigTextWindow& window = env.Open<BigTextWindow>();
  for (auto _ : state) window.box.Text(window.box.Text() + 'x');
  state.counters["chars"] = window.box.TextLength();
}
BENCHMARK(BM_AppendByTextOfOneMegabyte)->Iterations(200)->Unit(benchmark::kMicrosecond);

// One character added through Append, the path the text box control takes now.
void BM_AppendOneMegabyte(benchmark::State& state) {
  HeadlessHost env;
  BigTextWindow& window = env.Open<BigTextWindow>();
  for (auto _ : state) window.box.Append("x");
  state.counters["chars"] = window.box.TextLength();
}
BENCHMARK(BM_AppendOneMegabyte)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace twipkit
