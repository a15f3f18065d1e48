// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/TextRun.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

// A windowless caption. A transparent label shows what lies beneath but still takes the
// pointer. Auto-sized labels fit their caption, one line 195 twips high.
class TWIPKIT_API Label : public Widget {
 public:
  explicit Label(std::string name);

  const std::string& Caption() const { return caption_; }
  void Caption(std::string vNewValue);
  bool Transparent() const { return transparent_; }
  void Transparent(bool vNewValue);
  bool AutoSize() const { return autoSize_; }
  void AutoSize(bool vNewValue);
  Colour BackColor() const { return backColor_; }
  void BackColor(Colour vNewValue);
  Colour ForeColor() const { return foreColor_; }
  void ForeColor(Colour vNewValue);

  // The element number inside a label array, or -1 for a label on its own.
  int32_t Index() const { return index_; }

  // Copies everything an array element inherits from its template.
  void CopyLookFrom(const Label& element0);

 protected:
  void PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) override;
  PixelRect OpaqueArea(PixelRect bounds) const override;

 private:
  void FitCaption();
  // The caption's lines as runs, laid out again only once the caption changes.
  void SplitCaption();

  std::string caption_;
  std::vector<TextRun> lines_;
  bool transparent_ = false;
  bool autoSize_ = false;
  Colour backColor_ = SystemColour(system_colour::kButtonFace);
  Colour foreColor_ = SystemColour(system_colour::kWindowText);
  int32_t index_ = -1;

  friend class LabelArray;
};

}  // namespace twipkit
