// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

enum class FillStyle : int16_t { kSolid = 0, kTransparent = 1 };

// Raster modes of a shape: copy the pen, or NOT(pen AND screen).
namespace draw_mode {
inline constexpr int16_t kNotMaskPen = 8;
inline constexpr int16_t kCopyPen = 13;
}  // namespace draw_mode

// A windowless rectangle with a one-pixel border. It never takes the pointer.
class TWIPKIT_API Shape : public Widget {
 public:
  explicit Shape(std::string name);

  Colour BorderColor() const { return borderColor_; }
  void BorderColor(Colour vNewValue);
  Colour FillColor() const { return fillColor_; }
  void FillColor(Colour vNewValue);
  twipkit::FillStyle FillStyle() const { return fillStyle_; }
  void FillStyle(twipkit::FillStyle vNewValue);
  int16_t DrawMode() const { return drawMode_; }
  void DrawMode(int16_t vNewValue);

  bool TakesPointer() const override { return false; }

 protected:
  void PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) override;

 private:
  void Apply(Canvas& canvas, PixelRect rect, Colour colour) const;

  Colour borderColor_ = SystemColour(system_colour::kWindowText);
  Colour fillColor_ = RGB(0, 0, 0);
  twipkit::FillStyle fillStyle_ = twipkit::FillStyle::kTransparent;
  int16_t drawMode_ = draw_mode::kCopyPen;
};

}  // namespace twipkit
