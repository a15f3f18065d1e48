// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "twipkit/controls/containers/CTL.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/tests/support/OneWidgetWindow.h"
#include "twipkit/tests/support/ReferenceImage.h"

namespace twipkit {
namespace {

// Twenty numbered lines, 3900 twips of content in a container 2400 high.
constexpr int kLines = 20;
constexpr float kLinePitch = 195.0f;

void FillWithLines(CTL& container) {
  auto& lines = container.AddContained<PictureBox>("PictLines");
  lines.Border(BorderStyle::kNone);
  lines.BackColor(SystemColour(system_colour::kWindow));
  for (int i = 1; i <= kLines; ++i) {
    Label& line = lines.Add<Label>("LblLine" + std::to_string(i));
    line.BackColor(SystemColour(system_colour::kWindow));
    line.AutoSize(true);
    line.Caption("Line " + std::to_string(i));
    line.Move(120.0f, static_cast<float>(i - 1) * kLinePitch);
  }
  lines.Move(0.0f, 0.0f, 2700.0f, kLines * kLinePitch);
}

// The container alone, 10 pixels in from the corner of a window of the button-face colour,
// holding content taller than itself.
class CTLLookTest : public testing_support::OneWidgetTest<CTL> {
 protected:
  CTLLookTest()
      : OneWidgetTest({0, 0, 3300, 2700}, SystemColour(system_colour::kButtonFace),
                      {150, 150, 3000, 2400}, FillWithLines) {}
};

// Two clicks on the bar's increment box scroll the content 200 twips each.
TEST_F(CTLLookTest, ScrolledALittleMatchesItsReference) {
  const twipkit::Widget& box = *Widget().Find("PictBas");
  for (int click = 0; click < 2; ++click) {
    AimAt(box, box.Width() / 2.0f, box.Height() / 2.0f);
    env.Press();
    env.Release();
  }
  testing_support::ExpectMatchesReference(Render(), "ctl-scrolled");
}

}  // namespace
}  // namespace twipkit
