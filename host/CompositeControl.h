#pragma once

#include <string>
#include <vector>

#include "host/Widget.h"

namespace twipkit {

// The base of every control: a windowed widget that hosts its own children and paints
// its background. It hears Initialize once when created, Resize at its first sizing and
// after every change of size (its own writes too), and Show when it becomes visible.
// An owner may also place contained controls inside it.
class CompositeControl : public Widget {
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

 protected:
  virtual void Initialize() {}
  virtual void Resize() {}
  virtual void Show() {}

  void Created() override { Initialize(); }
  void SizeChanged() override { Resize(); }
  void OnShow() override { Show(); }
  void PaintSelf(PixelBuffer& frame, PixelRect bounds, PixelRect clip) override;

 private:
  Colour backColor_ = SystemColour(system_colour::kButtonFace);
  std::vector<WindowHandle> contained_;  // handles are never reused
};

}  // namespace twipkit
