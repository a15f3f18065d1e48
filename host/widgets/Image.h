// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

// A windowless picture. Stretched, the picture fills the image; unstretched, the image
// takes the picture's natural size (15 twips a pixel), also when a picture is assigned.
class TWIPKIT_API Image : public Widget {
 public:
  explicit Image(std::string name);

  const twipkit::Picture& Picture() const { return picture_; }
  void Picture(twipkit::Picture vNewValue);
  bool Stretch() const { return stretch_; }
  void Stretch(bool vNewValue);
  bool BorderSingle() const { return borderSingle_; }
  void BorderSingle(bool vNewValue);

 protected:
  void PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) override;

 private:
  void TakeNaturalSize();

  twipkit::Picture picture_;
  bool stretch_ = false;
  bool borderSingle_ = false;
};

}  // namespace twipkit
