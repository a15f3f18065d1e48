// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/controls/scrollbars/plain/ControlVScrollBar.h"
#include "twipkit/host/widgets/CompositeControl.h"

namespace twipkit {

// A container that scrolls the controls its owner places inside it (AddContained). Every
// contained control is stacked at the top-left corner; when the last one placed is taller
// than the container, a plain vertical bar stands at the right edge and the bar's value is
// the number of twips the content is scrolled up by. The bar's visibility and range follow
// the content at each Resize only.
//
// The wheel over the content scrolls it through the bar, an arrow step a notch, while the
// bar shows; the bar takes its keys when it has the focus.
class TWIPKIT_API CTL : public CompositeControl {
 public:
  explicit CTL(std::string name);

  bool WheelTurned(int32_t notches) override;

 protected:
  void Resize() override;

 private:
  void VScrollBar_Change(int16_t& m_value);

  void UpdateBarVisibility();
  void LayOutContent();
  void PlaceBar();

  ControlVScrollBar& VScrollBar;
  // The bar value whose offset the content shows now.
  float m_prevValue = 0.0f;
};

}  // namespace twipkit
