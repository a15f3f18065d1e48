// SPDX-License-Identifier: MIT
#include "twipkit/app/Gallery.h"

#include <string>

#include "twipkit/host/values/Colour.h"

namespace twipkit {
namespace {

// A column of one-line labels, one under the other: 55 of them make the content 10725
// twips tall, about twice the container's height.
constexpr int32_t kLineCount = 55;
constexpr float kLinePitch = 195.0f;
constexpr float kLineIndent = 120.0f;
// Both bars run 0 to 100, an arrow step moving the thumb 150 twips along the track.
constexpr float kBarMax = 100.0f;
constexpr int16_t kBarStep = 150;

std::string ValueText(int16_t value) { return "Value " + std::to_string(value); }

}  // namespace

Gallery::Gallery()
    : Window("Gallery"),
      CTL1(Add<CTL>("CTL1")),
      PictLines(CTL1.AddContained<PictureBox>("PictLines")),
      ControlVScrollBar1(Add<ControlVScrollBar>("ControlVScrollBar1")),
      LblVValue(Add<Label>("LblVValue")),
      ControlHScrollBar1(Add<ControlHScrollBar>("ControlHScrollBar1")),
      LblHValue(Add<Label>("LblHValue")) {
  Caption("twipkit gallery \xE2\x80\x94 by the twipkit authors");
  Width(11460.0f);
  Height(5445.0f);
  FillLines();
  LayOut();
  ControlVScrollBar1.Change.Connect(this, &Gallery::ControlVScrollBar1_Change);
  ControlHScrollBar1.Change.Connect(this, &Gallery::ControlHScrollBar1_Change);
}

void Gallery::FillLines() {
  PictLines.Border(BorderStyle::kNone);
  PictLines.BackColor(SystemColour(system_colour::kWindow));
  for (int32_t i = 1; i <= kLineCount; ++i) {
    Label& line = PictLines.Add<Label>("LblLine" + std::to_string(i));
    line.BackColor(SystemColour(system_colour::kWindow));
    line.AutoSize(true);
    line.Caption("Line " + std::to_string(i) + " of " + std::to_string(kLineCount));
    line.Move(kLineIndent, static_cast<float>(i - 1) * kLinePitch);
  }
  PictLines.Move(0.0f, 0.0f, 5970.0f, static_cast<float>(kLineCount) * kLinePitch);
}

// The container is sized after its content is placed, so that its first Resize lays the
// content out.
void Gallery::LayOut() {
  CTL1.Move(120.0f, 120.0f, 6780.0f, 5205.0f);
  ControlVScrollBar1.Move(7140.0f, 120.0f, 405.0f, 3600.0f);
  LblVValue.AutoSize(true);
  LblVValue.Move(7680.0f, 120.0f);
  LblHValue.AutoSize(true);
  LblHValue.Move(7140.0f, 4500.0f);
  ControlHScrollBar1.Move(7140.0f, 4845.0f, 4200.0f, 480.0f);
}

// Writing each value presses its bar's track at the start, which reports the value and
// so fills its label.
void Gallery::Load() {
  ControlVScrollBar1.Min(0.0f);
  ControlVScrollBar1.Max(kBarMax);
  ControlVScrollBar1.Large(kBarStep);
  ControlVScrollBar1.Value(0);

  ControlHScrollBar1.Min(0.0f);
  ControlHScrollBar1.Max(kBarMax);
  ControlHScrollBar1.Large(kBarStep);
  // Its arrow boxes step only while its timer runs.
  ControlHScrollBar1.Enabled(true);
  ControlHScrollBar1.Value(0);
}

void Gallery::ControlVScrollBar1_Change(int16_t& m_value) { LblVValue.Caption(ValueText(m_value)); }

void Gallery::ControlHScrollBar1_Change(int16_t& m_value) { LblHValue.Caption(ValueText(m_value)); }

}  // namespace twipkit
