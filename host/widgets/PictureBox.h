// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/DefaultBorder.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

using DeviceContext = int32_t;

enum class ScaleUnit : int16_t { kTwips = 1, kPixels = 3 };
enum class BorderStyle : int16_t { kNone = 0, kDefault = 1 };
enum class LineShape { kLine, kBox, kFilledBox };

// A picture surface: a windowed widget whose client area is a pixel image that drawing
// calls write into. Its Picture lies at the bottom of that image.
class TWIPKIT_API PictureBox : public Widget {
 public:
  explicit PictureBox(std::string name);

  Colour BackColor() const { return backColor_; }
  // Writing the background clears the drawing back to it and the picture.
  void BackColor(Colour vNewValue);
  Colour ForeColor() const { return foreColor_; }
  void ForeColor(Colour vNewValue) { foreColor_ = vNewValue; }

  int16_t ScaleMode() const { return scaleMode_; }
  // 3 switches drawing coordinates and the scale extents to pixels; any other value is twips.
  void ScaleMode(int16_t vNewValue) { scaleMode_ = vNewValue; }
  // Client extent in the current unit.
  float ScaleWidth() const;
  float ScaleHeight() const;

  bool AutoRedraw() const { return autoRedraw_; }
  // With it on the drawing survives a change of size; with it off a change of size erases it.
  void AutoRedraw(bool vNewValue) { autoRedraw_ = vNewValue; }

  BorderStyle Border() const { return border_; }
  void Border(BorderStyle vNewValue);

  const twipkit::Picture& Picture() const { return picture_; }
  void Picture(twipkit::Picture vNewValue);

  // A line in colour (ForeColor when none is given) that leaves out its end point, or an
  // outlined or filled box whose corners are both included.
  void Line(float x1, float y1, float x2, float y2, std::optional<Colour> colour = std::nullopt,
            LineShape shape = LineShape::kLine);
  // Clears the drawing back to the background and the picture.
  void Cls();

  DeviceContext hDC() const { return hWnd(); }
  static PictureBox* FromDeviceContext(DeviceContext context);
  const PixelBuffer& Image() const { return image_; }
  // Writing through it may leave pixels that are not opaque: the image is looked at again
  // before its opacity is relied on.
  PixelBuffer& Image() {
    opacityKnown_ = false;
    return image_;
  }
  // Tells the host the image was written to directly: all of it, or the width x height
  // pixels at (x, y).
  void ImageChanged() {
    opacityKnown_ = false;
    Refresh();
  }
  void ImageChanged(int32_t x, int32_t y, int32_t width, int32_t height);

  float BorderTwips() const override;
  float ScaleUnitTwips() const override;

 protected:
  void PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) override;
  PixelRect OpaqueArea(PixelRect bounds) const override;
  void SizeChanged() override;

 private:
  int32_t ToPixels(float v) const;
  int32_t ClientPixelWidth() const;
  int32_t ClientPixelHeight() const;
  void PaintBackground();
  // Whether every pixel of the image is opaque, looked at again after direct writes.
  bool ImageOpaque() const;

  Colour backColor_ = SystemColour(system_colour::kButtonFace);
  Colour foreColor_ = SystemColour(system_colour::kWindowText);
  int16_t scaleMode_ = static_cast<int16_t>(ScaleUnit::kTwips);
  bool autoRedraw_ = false;
  BorderStyle border_ = BorderStyle::kDefault;
  twipkit::Picture picture_;
  PixelBuffer image_;
  // Its own drawing keeps the image opaque; only direct writes make it unknown.
  mutable bool opacityKnown_ = true;
  mutable bool imageOpaque_ = true;
};

}  // namespace twipkit
