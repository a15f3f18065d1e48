// SPDX-License-Identifier: MIT
#include "twipkit/tools/snapshot/SnapshotWindows.h"

#include <cstdint>
#include <string>
#include <utility>

#include "twipkit/app/Form1.h"
#include "twipkit/app/Gallery.h"
#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/controls/containers/CTL.h"
#include "twipkit/controls/containers/ControlTextBox.h"
#include "twipkit/controls/scrollbars/dr/ControlHScrollBarDR.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/controls/scrollbars/plain/ControlHScrollBar.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/tools/snapshot/DrawingToolWindow.h"
#include "twipkit/tools/snapshot/OneControlWindow.h"

namespace twipkit {
namespace {

// Every bar is 3000 twips (200 pixels) long and runs 0 to 100, an arrow step moving its
// thumb 150 twips along the track; a DR bar's held box waits 100 ms before it repeats.
constexpr float kBarLength = 3000.0f;
// The short side of a DR bar: its width when vertical, its height when horizontal. At 15 twips to
// the pixel it is 29 pixels; the plain bars below take 27 and 32.
constexpr float kDrBarBreadth = 435.0f;
constexpr float kPlainVerticalBreadth = 405.0f;
constexpr float kPlainHorizontalBreadth = 480.0f;
constexpr int16_t kBarStep = 150;
constexpr int16_t kBarDelayRep = 100;

// Declared with auto so that one body serves every bar type, which needs only these four setters.
// The table names an instantiation such as LoadBar<ControlVScrollBar> where a bar needs nothing
// more. The range goes in before the value, so that 0 is set against 0 to 100.
void LoadBar(auto& bar) {
  bar.Min(0.0f);
  bar.Max(100.0f);
  bar.Large(kBarStep);
  bar.Value(0);
}

// Adds the held box's delay, which the plain bars are not given here, to the shared settings.
void LoadDrBar(auto& bar) {
  LoadBar(bar);
  bar.DelayRep(kBarDelayRep);
}

// Its arrow boxes step only while its timer runs.
void LoadPlainHorizontalBar(ControlHScrollBar& bar) {
  bar.Enabled(true);
  LoadBar(bar);
}

// Twelve items, two more than the panel has rows for, so that it shows its bar.
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
// The closed combo is 156 by 19 pixels; the open panel's height is not part of it but goes into
// the design separately, as roomBelow.
constexpr float kComboWidth = 2340.0f;
constexpr float kComboHeight = 285.0f;
// Ten rows of a 195-twip template and a 15-twip gap.
constexpr float kComboPanelHeight = 2100.0f;

// The months go in before the index is set, since index 0 means January only once there is an item
// to pick.
void LoadCombo(ControlCombo& combo) {
  for (const char* month : kMonths) combo.AddItem(month);
  combo.ListIndex(0);
}

// The demonstration window's size.
constexpr float kTextBoxWidth = 3720.0f;
constexpr float kTextBoxHeight = 3405.0f;

// Forty numbered lines, 7800 twips of content in a container 2400 high.
constexpr float kContainerWidth = 3000.0f;
constexpr float kContainerHeight = 2400.0f;
constexpr int kLines = 40;
// 13 whole pixels, so each line starts on a pixel boundary.
constexpr float kLinePitch = 195.0f;
constexpr float kLineIndent = 120.0f;

// Puts the labels into one picture box rather than straight into the container, so the container
// has a single piece of content whose height covers all forty lines.
void FillWithLines(CTL& container) {
  auto& lines = container.AddContained<PictureBox>("PictLines");
  lines.Border(BorderStyle::kNone);
  lines.BackColor(SystemColour(system_colour::kWindow));
  for (int i = 1; i <= kLines; ++i) {
    // Numbered from 1 in both name and caption, while the position counts from 0: LblLine1 sits at
    // 0 and LblLine40 at 39 * 195 = 7605, which ends it at 7800.
    Label& line = lines.Add<Label>("LblLine" + std::to_string(i));
    line.BackColor(SystemColour(system_colour::kWindow));
    line.AutoSize(true);
    line.Caption("Line " + std::to_string(i));
    line.Move(kLineIndent, static_cast<float>(i - 1) * kLinePitch);
  }
  // The container gives its content its width at each Resize.
  lines.Move(0.0f, 0.0f, kContainerWidth, kLines * kLinePitch);
}

// Makes the window through the host and then opens it, forwarding the arguments to Create.
// Returning the base Window& gives every table entry the same signature, whichever window type it
// makes.
template <typename W, typename... Args>
Window& OpenOn(Host& host, Args&&... args) {
  W& window = host.Create<W>(std::forward<Args>(args)...);
  host.Open(window);
  return window;
}

// Builds the table entry for a window that holds one control of type T. T cannot be deduced from
// the nested Design type, so callers must name it; in return they can write the design as a braced
// list of just the fields they need.
template <typename T>
SnapshotWindows::Entry ControlEntry(std::string name, std::string shows, std::string controlName,
                                    typename OneControlWindow<T>::Design design) {
  return {
      std::move(name), std::move(shows),
      [controlName = std::move(controlName), design = std::move(design)](Host& host) -> Window& {
        return OpenOn<OneControlWindow<T>>(host, controlName, design);
      }};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid. Building it makes no window; that happens only when an entry's open
// is called. A new entry goes after the first one unless it is meant to become the default.
const std::vector<SnapshotWindows::Entry>& SnapshotWindows::All() {
  static const std::vector<Entry> windows = {
      {"form1", "the demonstration window",
       [](Host& host) -> Window& { return OpenOn<Form1>(host); }},
      {"gallery", "the gallery window",
       [](Host& host) -> Window& { return OpenOn<Gallery>(host); }},
      ControlEntry<ControlVScrollBarDR>(
          "control-vscrollbar-dr", "a ControlVScrollBarDR running 0 to 100", "ControlVScrollBarDR1",
          {.width = kDrBarBreadth, .height = kBarLength, .load = LoadDrBar<ControlVScrollBarDR>}),
      ControlEntry<ControlHScrollBarDR>(
          "control-hscrollbar-dr", "a ControlHScrollBarDR running 0 to 100", "ControlHScrollBarDR1",
          {.width = kBarLength, .height = kDrBarBreadth, .load = LoadDrBar<ControlHScrollBarDR>}),
      ControlEntry<ControlVScrollBar>("control-vscrollbar", "a ControlVScrollBar running 0 to 100",
                                      "ControlVScrollBar1",
                                      {.width = kPlainVerticalBreadth,
                                       .height = kBarLength,
                                       .load = LoadBar<ControlVScrollBar>}),
      ControlEntry<ControlHScrollBar>(
          "control-hscrollbar", "a ControlHScrollBar running 0 to 100, its timer enabled",
          "ControlHScrollBar1",
          {.width = kBarLength, .height = kPlainHorizontalBreadth, .load = LoadPlainHorizontalBar}),
      ControlEntry<ControlCombo>("control-combo",
                                 "a ControlCombo holding the twelve months, January shown",
                                 "ControlCombo1",
                                 {.width = kComboWidth,
                                  .height = kComboHeight,
                                  .roomBelow = kComboPanelHeight,
                                  .load = LoadCombo}),
      ControlEntry<ControlTextBox>("control-textbox", "a ControlTextBox", "ControlTextBox1",
                                   {.width = kTextBoxWidth, .height = kTextBoxHeight}),
      ControlEntry<CTL>(
          "ctl", "a CTL holding forty numbered lines, taller than itself", "CTL1",
          {.width = kContainerWidth, .height = kContainerHeight, .fill = FillWithLines}),
      {"drawing-tool", "DrawingTool's four ramps and its banded background",
       [](Host& host) -> Window& { return OpenOn<DrawingToolWindow>(host); }},
  };
  return windows;
}

// Compares names exactly, case included, so "Form1" finds nothing. The pointer leads into the
// static table and must not be deleted.
const SnapshotWindows::Entry* SnapshotWindows::Find(const std::string& name) {
  for (const Entry& entry : All()) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

std::string SnapshotWindows::NameList() {
  std::string list;
  // The separator is left out while the list is empty, giving "form1, gallery, ..." with no comma
  // at either end.
  for (const Entry& entry : All()) list += (list.empty() ? "" : ", ") + entry.name;
  return list;
}

}  // namespace twipkit
