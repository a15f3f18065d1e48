// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/controls/containers/CTL.h"
#include "twipkit/controls/scrollbars/plain/ControlHScrollBar.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {

// The controls the demonstration window leaves out: a scrolling container holding a column
// of numbered lines taller than itself, and the two plain scroll bars on their own, each
// with a label beside it that shows its value as it changes.
class Gallery : public Window {
 public:
  Gallery();

  void Load() override;

  CTL& CTL1;
  // The container's content: one surface holding the numbered lines.
  PictureBox& PictLines;
  ControlVScrollBar& ControlVScrollBar1;
  Label& LblVValue;
  ControlHScrollBar& ControlHScrollBar1;
  Label& LblHValue;

 private:
  void ControlVScrollBar1_Change(int16_t& m_value);
  void ControlHScrollBar1_Change(int16_t& m_value);

  void FillLines();
  void LayOut();
};

}  // namespace twipkit
