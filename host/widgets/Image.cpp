// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/Image.h"

#include "twipkit/host/values/Numeric.h"

namespace twipkit {

// Shows a picture and keeps the widget's size tied to it while stretching is off. Assigning a
// picture or turning Stretch off resizes first, then repaints.
Image::Image(std::string name) : Widget(std::move(name), Layer::kWindowless) {}

void Image::Picture(twipkit::Picture vNewValue) {
  picture_ = std::move(vNewValue);
  if (!stretch_) TakeNaturalSize();
  Refresh();
}

void Image::Stretch(bool vNewValue) {
  stretch_ = vNewValue;
  if (!stretch_) TakeNaturalSize();
  Refresh();
}

void Image::BorderSingle(bool vNewValue) {
  borderSingle_ = vNewValue;
  Refresh();
}

void Image::TakeNaturalSize() {
  // An empty picture has no size to take, so the image keeps its present one.
  if (picture_.Empty()) return;
  // A picture of 32 x 16 pixels makes the image 480 x 240 twips.
  Move(Left(), Top(), static_cast<float>(picture_.Width()) * kTwipsPerPixel,
       static_cast<float>(picture_.Height()) * kTwipsPerPixel);
}

void Image::PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) {
  if (!picture_.Empty()) {
    if (stretch_) {
      canvas.ComposeScaled(picture_.Pixels(), bounds, clip);
    } else {
      canvas.Compose(picture_.Pixels(), bounds.left, bounds.top, clip);
    }
  }
  if (!borderSingle_) return;
  const uint32_t black = ColourToPixel(RGB(0, 0, 0));
  const auto [l, t, r, b] = bounds;
  // Four strips one pixel thick, inside the bounds and drawn last, so they cover the picture's
  // outermost pixels.
  for (const PixelRect edge : {PixelRect{l, t, r, t + 1}, PixelRect{l, b - 1, r, b},
                               PixelRect{l, t, l + 1, b}, PixelRect{r - 1, t, r, b}}) {
    canvas.FillRect(Intersect(edge, clip), black);
  }
}

}  // namespace twipkit
