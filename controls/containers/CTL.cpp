// SPDX-License-Identifier: MIT
#include "twipkit/controls/containers/CTL.h"

#include <utility>

#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/values/TwipBox.h"

namespace twipkit {
namespace {

// The gap between the content and the bar, and how much shorter than the container the
// bar is.
constexpr float kContentGap = 100.0f;
constexpr float kBarShortfall = 400.0f;
// The bar's place before the first Resize lays it out at the container's edge.
constexpr TwipBox kBarDesignBox = {6210.0f, 180.0f, 375.0f, 4440.0f};
// An arrow step moves the thumb by the bar's share of this many twips of content.
constexpr float kStepContent = 200.0f;

}  // namespace

CTL::CTL(std::string name)
    : CompositeControl(std::move(name)), VScrollBar(Add<ControlVScrollBar>("VScrollBar")) {
  BackColor(SystemColour(system_colour::kWindow));
  VScrollBar.Move(kBarDesignBox);
  VScrollBar.Change.Connect(this, &CTL::VScrollBar_Change);
}

// Each control overwrites what the one before decided: the last one placed wins.
void CTL::UpdateBarVisibility() {
  for (Widget* c : ContainedControls()) VScrollBar.Visible(c->Height() > Height());
}

void CTL::Resize() {
  UpdateBarVisibility();
  LayOutContent();
  m_prevValue = 0.0f;
  PlaceBar();
}

void CTL::LayOutContent() {
  for (Widget* c : ContainedControls()) {
    c->Top(0.0f);
    c->Left(0.0f);
    if (VScrollBar.Visible()) {
      c->Width(Width() - VScrollBar.Width() - kContentGap);
      // A content taller than 32767 twips gives the bar its largest Max, so only its
      // first 32767 twips can be scrolled past.
      VScrollBar.Max(c->Height());
    } else {
      c->Width(Width());
    }
  }
}

void CTL::PlaceBar() {
  VScrollBar.Top(0.0f);
  VScrollBar.Min(0.0f);
  VScrollBar.Left(Width() - VScrollBar.Width());
  VScrollBar.Height(Height() - kBarShortfall);
  const float span = VScrollBar.Max() - VScrollBar.Min();
  // An empty range (nothing inside ever gave the bar a Max) would divide by zero: the bar
  // keeps the step it had.
  if (VScrollBar.Visible() && span != 0.0f) {
    VScrollBar.Large(ToInt16(VScrollBar.Height() / span * kStepContent));
  }
  VScrollBar.Enabled(true);
}

// Resize left the content at top 0 with m_prevValue 0, so the content's top is always
// minus the last value applied.
void CTL::VScrollBar_Change(int16_t& m_value) {
  const float value = static_cast<float>(m_value);
  for (Widget* c : ContainedControls()) c->Move(0.0f, c->Top() + (m_prevValue - value));
  m_prevValue = value;
}

// A hidden bar has nothing to scroll; the wheel goes on to the container's own container.
bool CTL::WheelTurned(int32_t notches) {
  return VScrollBar.Visible() && VScrollBar.WheelTurned(notches);
}

}  // namespace twipkit
