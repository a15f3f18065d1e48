// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/PictureBox.h"

#include <algorithm>

#include "twipkit/host/values/Numeric.h"

namespace twipkit {

// Keeps a pixel image the size of the client area, which drawing calls change and painting copies
// to the canvas. Clearing or changing the size rebuilds or resizes that image from the background
// colour and the picture. Whether the image is opaque is cached, and direct writes through Image()
// or ImageChanged discard the cached answer.
PictureBox::PictureBox(std::string name) : Widget(std::move(name), Layer::kWindowed) {}

// A handle that belongs to another kind of widget gives nullptr through the cast.
PictureBox* PictureBox::FromDeviceContext(DeviceContext context) {
  return dynamic_cast<PictureBox*>(FromHandle(context));
}

void PictureBox::BackColor(Colour vNewValue) {
  backColor_ = vNewValue;
  Cls();
}

void PictureBox::Border(BorderStyle vNewValue) {
  border_ = vNewValue;
  // The border takes its room from the client area, so the image must be sized again. With
  // AutoRedraw off this erases the drawing.
  SizeChanged();
  Refresh();
}

float PictureBox::BorderTwips() const {
  return border_ == BorderStyle::kDefault ? kDefaultBorderTwips : 0.0f;
}

float PictureBox::ScaleUnitTwips() const {
  return scaleMode_ == static_cast<int16_t>(ScaleUnit::kPixels) ? kTwipsPerPixel : 1.0f;
}

int32_t PictureBox::ClientPixelWidth() const {
  // Takes the border off both sides; a box narrower than its two borders gets 0, not a negative
  // width.
  return std::max(0, TwipsToPixels(Width() - 2.0f * BorderTwips()));
}

int32_t PictureBox::ClientPixelHeight() const {
  return std::max(0, TwipsToPixels(Height() - 2.0f * BorderTwips()));
}

float PictureBox::ScaleWidth() const {
  if (scaleMode_ == static_cast<int16_t>(ScaleUnit::kPixels)) {
    return static_cast<float>(ClientPixelWidth());
  }
  return std::max(0.0f, Width() - 2.0f * BorderTwips());
}

float PictureBox::ScaleHeight() const {
  if (scaleMode_ == static_cast<int16_t>(ScaleUnit::kPixels)) {
    return static_cast<float>(ClientPixelHeight());
  }
  return std::max(0.0f, Height() - 2.0f * BorderTwips());
}

void PictureBox::Picture(twipkit::Picture vNewValue) {
  picture_ = std::move(vNewValue);
  Cls();
}

int32_t PictureBox::ToPixels(float v) const {
  // Goes through twips: in pixel mode 10 becomes 10 * 15 / 15 = 10, in twips mode 150 becomes 150
  // * 1 / 15 = 10.
  return ToInt32(double{v} * ScaleUnitTwips() / kTwipsPerPixel);
}

void PictureBox::Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour,
                      LineShape shape) {
  const uint32_t pixel = ColourToPixel(colour.value_or(foreColor_));
  const int32_t px1 = ToPixels(x1);
  const int32_t py1 = ToPixels(y1);
  const int32_t px2 = ToPixels(x2);
  const int32_t py2 = ToPixels(y2);
  // Right and bottom are exclusive, so 1 is added to include the far corner: x from 2 to 5 gives 2
  // to 6, four pixels. The minimum and maximum let the corners come in either order, and the
  // 64-bit sum keeps the addition from overflowing.
  const PixelRect box = {std::min(px1, px2), std::min(py1, py2),
                         NarrowToInt32(int64_t{std::max(px1, px2)} + 1),
                         NarrowToInt32(int64_t{std::max(py1, py2)} + 1)};
  switch (shape) {
    case LineShape::kLine:
      image_.DrawLine(px1, py1, px2, py2, pixel);
      break;
    case LineShape::kFilledBox:
      image_.FillRect(box, pixel);
      break;
    case LineShape::kBox:
      image_.FillRect({box.left, box.top, box.right, box.top + 1}, pixel);
      image_.FillRect({box.left, box.bottom - 1, box.right, box.bottom}, pixel);
      image_.FillRect({box.left, box.top, box.left + 1, box.bottom}, pixel);
      image_.FillRect({box.right - 1, box.top, box.right, box.bottom}, pixel);
      break;
  }
  // Only the part inside the image is repainted, as coordinates may lie far outside it.
  RefreshClientPart(Intersect(box, image_.Bounds()));
}

void PictureBox::ImageChanged(int32_t x, int32_t y, int32_t width, int32_t height) {
  // A reference taken from Image() may have been written to after the opacity was last cached, so
  // it is dropped here too.
  opacityKnown_ = false;
  // Cut to the image first, so no sum below can overflow.
  const PixelRect image = image_.Bounds();
  const auto within = [](int64_t v, int32_t limit) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, 0, limit));
  };
  // Both edges are clamped separately: x = -5 with width 20 on an image 100 wide gives 0 to 15.
  RefreshClientPart({within(x, image.right), within(y, image.bottom),
                     within(int64_t{x} + width, image.right),
                     within(int64_t{y} + height, image.bottom)});
}

void PictureBox::Cls() {
  PaintBackground();
  Refresh();
}

void PictureBox::PaintBackground() {
  // The fill goes first, since the picture is composed over it and need not cover the whole image.
  image_.Fill(ColourToPixel(backColor_));
  if (!picture_.Empty()) image_.Compose(picture_.Pixels(), 0, 0, image_.Bounds());
}

void PictureBox::SizeChanged() {
  const int32_t width = ClientPixelWidth();
  const int32_t height = ClientPixelHeight();
  if (autoRedraw_) {
    image_.Resize(width, height, ColourToPixel(backColor_));
  } else {
    // A new buffer discards the drawing, so background and picture are painted again.
    image_ = PixelBuffer(width, height);
    PaintBackground();
  }
}

bool PictureBox::ImageOpaque() const {
  // Looking at the pixels is put off until the answer is needed, then kept for later paints.
  if (!opacityKnown_) {
    imageOpaque_ = image_.Opaque();
    opacityKnown_ = true;
  }
  return imageOpaque_;
}

// The persistent image, when all of it is opaque. The border is left out.
PixelRect PictureBox::OpaqueArea(PixelRect bounds) const {
  // A single pixel that is not opaque makes the whole box claim nothing.
  if (!ImageOpaque()) return {};
  const PixelRect client = Inset(bounds, TwipsToPixels(BorderTwips()));
  // The claim ends where the image does, even if the client area in these bounds is larger.
  return Intersect(client,
                   {client.left, client.top, NarrowToInt32(int64_t{client.left} + image_.Width()),
                    NarrowToInt32(int64_t{client.top} + image_.Height())});
}

void PictureBox::PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) {
  if (border_ == BorderStyle::kDefault) PaintDefaultBorder(canvas, bounds, clip);
  const int32_t border = TwipsToPixels(BorderTwips());
  // The image starts inside the border, at the same offset that OpaqueArea uses; the two must
  // agree.
  canvas.Compose(image_, bounds.left + border, bounds.top + border, clip, ImageOpaque());
}

}  // namespace twipkit
