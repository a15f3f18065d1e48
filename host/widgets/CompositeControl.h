// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

// The base of every control: a windowed widget that hosts its own children and paints
// its background. An owner may also place contained controls inside it.
//
// Writing a control:
// - Life: the constructor creates the children (Add<T>(name), in creation order) and wires
//   their events; Initialize runs once, when the control is placed; Resize at its first
//   sizing and again, inside the write, after every change of its size (its own writes
//   too): lay the children out there from scratch; Show when it becomes visible with its
//   window; Terminate when it is unloaded.
// - Input: connect to the children's events, one line each,
//   `Child.MouseDown.Connect(this, &MyControl::Child_MouseDown);`. The toolkit routes the
//   pointer to the frontmost child under it and keeps it on the pressed one until release.
// - What a control may call: the public members of its children and of itself, raising
//   its own event, the entry points of Services (timers through IntervalTimer; DoEvents,
//   after which any widget may have changed or gone), the desktop services of APi, and
//   drawing/. Members that take a ToolkitKey run the toolkit and are not for controls.
// - Focus: a control with no child that takes the focus takes it itself, and its KeyDown
//   gets the keys. A control whose parts take the focus may take keys and text from them
//   first (PreviewKeyDown, PreviewTextInput) and hears the focus leave (FocusWithinChanged).
// - The wheel: WheelTurned gets it over the control when no part under the pointer used it;
//   WheelOverPart gets it before the parts do, for a control that scrolls as a whole.
class TWIPKIT_API CompositeControl : public Widget {
 public:
  explicit CompositeControl(std::string name);

  Colour BackColor() const { return backColor_; }
  void BackColor(Colour vNewValue);

  template <typename T, typename... Args>
  T& AddContained(Args&&... args) {
    T& control = Add<T>(std::forward<Args>(args)...);
    contained_.push_back(control.hWnd());
    return control;
  }
  // The controls an owner placed inside, in the order they were placed.
  std::vector<Widget*> ContainedControls() const;

  // A control takes the focus itself only when nothing inside it can, so that Tab reaches
  // controls made of surfaces and labels as well as those holding text boxes.
  bool TakesFocus() const override;

 protected:
  virtual void Initialize() {}
  virtual void Resize() {}
  virtual void Show() {}
  // Runs when the control is unloaded, before it is destroyed: the place to give back what
  // it holds of the desktop.
  virtual void Terminate() {}

  void Created() override { Initialize(); }
  void SizeChanged() override { Resize(); }
  void OnShow() override { Show(); }
  void OnUnload() override { Terminate(); }
  void PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) override;
  PixelRect OpaqueArea(PixelRect bounds) const override;

 private:
  Colour backColor_ = SystemColour(system_colour::kButtonFace);
  std::vector<WindowHandle> contained_;  // handles are never reused
};

}  // namespace twipkit
