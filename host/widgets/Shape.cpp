// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/Shape.h"

#include <algorithm>

namespace twipkit {

// Paints a rectangle whose inside and one-pixel border are filled separately under one raster
// mode. The setters store a value and call Refresh, and PaintSelf reads the stored values when it
// runs. It splits the bounds into rectangles that do not overlap and passes each, cut to the clip,
// to Apply.
Shape::Shape(std::string name) : Widget(std::move(name), Layer::kWindowless) {}

void Shape::BorderColor(Colour vNewValue) {
  borderColor_ = vNewValue;
  Refresh();
}

void Shape::FillColor(Colour vNewValue) {
  fillColor_ = vNewValue;
  Refresh();
}

void Shape::FillStyle(twipkit::FillStyle vNewValue) {
  fillStyle_ = vNewValue;
  Refresh();
}

void Shape::DrawMode(int16_t vNewValue) {
  drawMode_ = vNewValue;
  Refresh();
}

void Shape::Apply(Canvas& canvas, PixelRect rect, Colour colour) const {
  const uint32_t pen = ColourToPixel(colour);
  // A mode other than kNotMaskPen, not just kCopyPen, ends up as a plain fill.
  if (drawMode_ == draw_mode::kNotMaskPen) {
    canvas.NotMaskPen(rect, pen);
  } else {
    canvas.FillRect(rect, pen);
  }
}

void Shape::PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) {
  const auto [l, t, r, b] = bounds;
  const PixelRect inside = {l + 1, t + 1, r - 1, b - 1};
  if (fillStyle_ == twipkit::FillStyle::kSolid && !inside.Empty()) {
    Apply(canvas, Intersect(inside, clip), fillColor_);
  }
  // Each border pixel once, even on a shape one or two pixels thin: the raster mode must
  // not apply twice.
  const PixelRect edges[] = {{l, t, r, t + 1},
                             {l, std::max(t + 1, b - 1), r, b},
                             {l, t + 1, l + 1, b - 1},
                             {std::max(l + 1, r - 1), t + 1, r, b - 1}};
  // A 1 by 1 shape draws only its top edge: the bottom one would start at max(t + 1, b - 1) = t +
  // 1, which is already b.
  for (const PixelRect& edge : edges) {
    if (!edge.Empty()) Apply(canvas, Intersect(edge, clip), borderColor_);
  }
}

}  // namespace twipkit
