// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/Label.h"

#include <algorithm>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/values/TextLines.h"

namespace twipkit {

// Keeps a caption together with its lines prepared for drawing, and repaints when its look
// changes. A new caption is split into runs first, then measured if auto-sizing is on, then
// painted from the runs.
Label::Label(std::string name) : Widget(std::move(name), Layer::kWindowless) {}

void Label::Caption(std::string vNewValue) {
  if (vNewValue != caption_) {
    caption_ = std::move(vNewValue);
    SplitCaption();
  }
  if (autoSize_) FitCaption();
  Refresh();
}

void Label::Transparent(bool vNewValue) {
  transparent_ = vNewValue;
  Refresh();
}

void Label::AutoSize(bool vNewValue) {
  autoSize_ = vNewValue;
  if (autoSize_) FitCaption();
}

void Label::BackColor(Colour vNewValue) {
  backColor_ = vNewValue;
  Refresh();
}

void Label::ForeColor(Colour vNewValue) {
  foreColor_ = vNewValue;
  Refresh();
}

// Fields are copied directly, so no setter refits the label on the way; the size comes from the
// final Move. The runs are taken over along with the caption they belong to. Name, index and
// visibility are not copied.
void Label::CopyLookFrom(const Label& element0) {
  caption_ = element0.caption_;
  lines_ = element0.lines_;
  transparent_ = element0.transparent_;
  autoSize_ = element0.autoSize_;
  backColor_ = element0.backColor_;
  foreColor_ = element0.foreColor_;
  Move(element0.Left(), element0.Top(), element0.Width(), element0.Height());
}

void Label::SplitCaption() {
  lines_.clear();
  for (const auto& line : SplitLines(caption_)) lines_.emplace_back(line);
}

void Label::FitCaption() {
  const Font& font = Font::Default();
  int32_t widest = 0;
  const auto lines = SplitLines(caption_);
  for (const auto& line : lines) widest = std::max(widest, font.TextWidth(line));
  // Counts at least one line, so an empty caption still gets a line's height.
  const auto lineCount = static_cast<float>(std::max<size_t>(1, lines.size()));
  // Two lines, the wider 40 pixels, at a line height of 13 pixels give 600 x 390 twips.
  Move(Left(), Top(), static_cast<float>(widest) * kTwipsPerPixel,
       lineCount * static_cast<float>(font.LineHeight()) * kTwipsPerPixel);
}

// An empty rectangle claims nothing, so what lies beneath a transparent label still counts as
// visible.
PixelRect Label::OpaqueArea(PixelRect bounds) const { return transparent_ ? PixelRect{} : bounds; }

void Label::PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) {
  if (!transparent_) canvas.FillRect(clip, ColourToPixel(backColor_));
  const Font& font = Font::Default();
  int32_t y = bounds.top;
  for (TextRun& line : lines_) {
    canvas.DrawRun(font, bounds.left, y, line, ColourToPixel(foreColor_), clip);
    y += font.LineHeight();
  }
}

}  // namespace twipkit
