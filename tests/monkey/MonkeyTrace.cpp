// SPDX-License-Identifier: MIT
#include "twipkit/tests/monkey/MonkeyTrace.h"

#include <cinttypes>
#include <cstdio>

#include "twipkit/controls/scrollbars/dr/ControlHScrollBarDR.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/controls/scrollbars/plain/ControlHScrollBar.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/fuzz/support/MonkeyEvent.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/record/FrameChecksum.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Nine significant digits give every float back exactly.
std::string Number(float v) {
  // The longest results, such as -1.23456789e-38, take 15 characters and fit with room to spare.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return text;
}

std::string PathOf(const Widget& widget) {
  const Widget* parent = widget.Parent();
  // The window's own name is left out of its descendants' paths: a bar directly on it is just its
  // name, one inside Combo is Combo.Bar.
  if (parent == nullptr || parent->Parent() == nullptr) return widget.Name();
  return PathOf(*parent) + "." + widget.Name();
}

void Walk(Widget& widget, std::vector<Widget*>& all) {
  all.push_back(&widget);
  for (const auto& child : widget.Children()) Walk(*child, all);
}

}  // namespace

template <typename BarType>
void MonkeyTrace::WatchBar(BarType& bar, const std::string& name) {
  // The handler keeps this trace's address, so the trace must outlive any Change the bar raises.
  // Changes wait in changes_ until Record prints them.
  bar.Change.Connect(
      [this, name](auto& value) { changes_.push_back(name + " " + std::to_string(value)); });
  // The thumb is looked up once and dereferenced later without a check, so each bar must have a
  // child named ImgCurseur that lives as long as the trace is used.
  const Widget* thumb = bar.Find("ImgCurseur");
  bars_.push_back({name, [&bar, thumb] {
                     return std::to_string(bar.Value()) + " " + Number(thumb->Left()) + "," +
                            Number(thumb->Top()) + " " + Number(thumb->Width()) + "x" +
                            Number(thumb->Height());
                   }});
}

void MonkeyTrace::Watch(HeadlessHost& env, Window& window) {
  // Record dereferences both pointers, so Watch has to come first. A second call would list and
  // connect the bars again.
  env_ = &env;
  window_ = &window;
  std::vector<Widget*> all;
  Walk(window, all);
  for (Widget* widget : all) {
    if (auto* bar = dynamic_cast<ControlVScrollBarDR*>(widget)) WatchBar(*bar, PathOf(*bar));
    if (auto* bar = dynamic_cast<ControlHScrollBarDR*>(widget)) WatchBar(*bar, PathOf(*bar));
    if (auto* bar = dynamic_cast<ControlVScrollBar*>(widget)) WatchBar(*bar, PathOf(*bar));
    if (auto* bar = dynamic_cast<ControlHScrollBar*>(widget)) WatchBar(*bar, PathOf(*bar));
  }
}

void MonkeyTrace::Record(int64_t index, const MonkeyEvent& event) {
  out_ << index << " " << event.Describe() << " |";
  // Each state() reads its bar now, so the line shows where the event left it.
  for (const Bar& bar : bars_) out_ << " " << bar.name << " " << bar.state() << ";";
  const ScreenRect clip = env_->Platform().Clip();
  char frame[24];
  // The checksum is padded to 16 hex digits, which with the terminator fit the 24 bytes.
  std::snprintf(frame, sizeof frame, "%016" PRIx64, FrameChecksum(env_->Render(*window_)));
  out_ << " clip " << clip.Left << "," << clip.Top << "-" << clip.Right << "," << clip.Bottom
       << " | frame " << frame << "\n";
  for (const std::string& change : changes_) out_ << "  change " << change << "\n";
  // Emptied so that the next event's lines hold only what was raised after this one.
  changes_.clear();
}

}  // namespace twipkit
