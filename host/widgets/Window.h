// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/widgets/DamageRegion.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

// A top-level window. Its Width and Height are the client area in twips; the platform
// opens it centred. Subclasses create their children in the constructor; the host runs
// Load once they all exist and are sized, then shows the window.
class TWIPKIT_API Window : public Widget {
 public:
  explicit Window(std::string name);

  const std::string& Caption() const { return caption_; }
  void Caption(std::string vNewValue);
  Colour BackColor() const { return backColor_; }
  void BackColor(Colour vNewValue);

  virtual void Load() {}

  bool Shown() const { return shown_; }
  // Marks the window shown and tells every visible control so.
  void MarkShown(const ToolkitKey&);
  void MarkClosed(const ToolkitKey&) { shown_ = false; }

  bool Dirty() const { return !damage_.Empty(); }
  // The window pixels that changed since the last present, as rectangles that never
  // overlap.
  const std::vector<PixelRect>& Damage() const { return damage_.Rects(); }
  void Invalidate();
  void Invalidate(PixelRect area);
  void Presented(const ToolkitKey&) { damage_.Clear(); }
  // The desktop scale the window is shown at: its frame is composed in device pixels,
  // scale.DeviceSize of its own each way; everything else about it stays logical.
  const DeviceScale& Scale() const { return scale_; }
  void Scale(DeviceScale scale, const ToolkitKey&);
  // Brings the window's own frame up to date and clears the damage: only the damaged
  // rectangles are composed again, the whole window the first time and after its size or
  // its scale changed.
  const PixelBuffer& ComposeFrame(const ToolkitKey& key);
  const PixelBuffer& Frame() const { return frame_; }
  // Paints the window rows from top on into band, inside area (window pixels) only: band
  // pixel (x, y) shows window pixel (x, top + y). A platform that keeps the presented
  // picture itself composes band by band, and only where something changed.
  void ComposeBand(PixelBuffer& band, int32_t top, PixelRect area, const ToolkitKey& key);
  // The same in device pixels at scale: band row 0 is the first device row of window row
  // top, and area's device pixels are painted.
  void ComposeBand(PixelBuffer& band, int32_t top, PixelRect area, const DeviceScale& scale,
                   const ToolkitKey&);
  int32_t PixelWidth() const;
  int32_t PixelHeight() const;

  // The focus cue, a dotted outline of the focused widget, shows once the user has used the
  // keyboard in the window, as on classic desktops: a window used with the pointer alone
  // never shows one. Widgets that show their focus themselves get none.
  void FocusCue(const Widget* focused, const ToolkitKey&);
  void ShowFocusCues(const ToolkitKey&);
  bool FocusCuesShown() const { return cuesShown_; }

 protected:
  void PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) override;

 private:
  // Where the cue goes now in window pixels; empty while there is none to draw.
  PixelRect CueBounds() const;
  void InvalidateCue();

  std::string caption_;
  Colour backColor_ = SystemColour(system_colour::kButtonFace);
  bool shown_ = false;
  DamageRegion damage_;
  DeviceScale scale_;
  PixelBuffer frame_;
  WindowHandle cueWidget_ = 0;
  bool cuesShown_ = false;
};

}  // namespace twipkit
