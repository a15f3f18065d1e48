// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/TextLayout.h"
#include "twipkit/host/pixels/TextRun.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/Event.h"
#include "twipkit/host/widgets/Widget.h"

namespace twipkit {

class Font;

// A text box: UTF-8 text edited with the keyboard and the pointer, drawn in the default
// font on one line or, multi-line, wrapped at its width (see TextLayout). Positions in the
// text (SelStart, SelLength) count characters. The view scrolls by whole lines
// (multi-line) or by pixels (single-line) so that the caret always stays visible.
class TWIPKIT_API TextBox : public Widget {
 public:
  explicit TextBox(std::string name, bool multiLine = false);

  const std::string& Text() const { return text_; }
  // Stores the text as given; caret and selection are clamped into it. Raises Change
  // when the text differs.
  void Text(std::string vNewValue);
  // Lengthens the text at its end: the same as Text(Text() + more) for the caret, the
  // selection, the view and Change, without copying or comparing the text already there,
  // so that a text grown piece by piece costs what the pieces add.
  void Append(std::string_view more);
  // The text's length in characters, the unit of SelStart.
  int32_t TextLength() const { return layout_.CharCount(); }
  int32_t SelStart() const;
  // Puts the caret before character vNewValue (clamped into the text), clears the
  // selection and scrolls the caret into view.
  void SelStart(int32_t vNewValue);
  int32_t SelLength() const;
  // Selects vNewValue characters from SelStart (clamped into the text).
  void SelLength(int32_t vNewValue);
  std::string SelText() const;

  bool Locked() const { return locked_; }
  // A locked box is read-only to the user: moving, selecting and copying still work.
  void Locked(bool vNewValue) { locked_ = vNewValue; }
  Colour BackColor() const { return backColor_; }
  void BackColor(Colour vNewValue);
  Colour ForeColor() const { return foreColor_; }
  void ForeColor(Colour vNewValue);
  bool MultiLine() const { return multiLine_; }
  bool Border() const { return border_; }
  // The host's default sunken border, on unless switched off.
  void Border(bool vNewValue);

  // The scroll position: the first line shown (multi-line) and the pixels scrolled off
  // the left (single-line).
  int32_t FirstVisibleLine() const { return firstLine_; }
  int32_t HorizontalOffset() const { return scrollX_; }
  int32_t LineCount() const { return layout_.LineCount(); }
  // Whole lines the text area shows, at least one.
  int32_t VisibleLineCount() const;
  // The first line shown after scrolling by lines (down when positive), held where the
  // last line can still be shown at the bottom.
  int32_t FirstLineScrolledBy(int64_t lines) const;
  // The character a line of the laid-out text starts with (lines wrap at the box's width).
  int32_t LineStart(int32_t line) const { return layout_.LineStart(line); }

  Event<> Change;

  bool TakesFocus() const override { return true; }
  // Its caret shows where the focus is.
  bool ShowsFocusItself() const override { return true; }
  void KeyDown(Key key, int16_t shift) override;
  void TextInput(std::string_view text) override;
  void FocusChanged(bool focused) override;
  // A multi-line box scrolls its view by lines; the caret stays where it is, out of view
  // perhaps, until it moves or the text changes.
  bool WheelTurned(int32_t notches) override;
  void PointerPressed(float x, float y, int16_t button, int16_t shift) override;
  void PointerDragged(float x, float y, int16_t buttons) override;
  float BorderTwips() const override;

 protected:
  void PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) override;
  PixelRect OpaqueArea(PixelRect bounds) const override;
  void SizeChanged() override { Relayout(); }

 private:
  int32_t SelEnd() const;
  bool HasSelection() const { return caret_ != anchor_; }
  int32_t BorderPixels() const;
  // The rectangle text is laid out in, for the widget's outer bounds.
  PixelRect TextRect(PixelRect bounds) const;
  int32_t TextAreaWidth() const;
  int32_t TextAreaHeight() const;

  // unchangedBytes: how much of the text is as it was at the last layout.
  void UpdateLayout(size_t unchangedBytes = 0);
  void Relayout(size_t unchangedBytes = 0);
  void MoveCaret(int32_t index, bool extend);
  void ScrollToCaret();
  void ScrollLinesToCaret();
  void ScrollPixelsToCaret();

  void DeleteAtCaret(bool forward);
  bool ClipboardCommand(Key key);
  void MovementKey(Key key, bool extend, bool ctrl);
  int32_t HorizontalTarget(Key key, bool extend) const;
  int32_t VerticalTarget(int32_t lines) const;
  void CopySelection() const;
  void InsertTyped(std::string_view text);
  void ReplaceSelection(std::string_view insert);
  void ReplaceRange(int32_t from, int32_t to, std::string_view insert);
  std::string Typeable(std::string_view text) const;
  int32_t IndexAtPoint(float x, float y) const;

  void PaintLines(Canvas& canvas, int64_t originX, int64_t originY, PixelRect text, PixelRect area);
  // The runs kept for the row of the text area a line shows on, each laid out again only
  // when its text differs from the one the row drew last.
  std::vector<TextRun>& KeptRuns(size_t row, const std::vector<TextLayout::Run>& runs);
  void PaintRun(Canvas& canvas, const TextLayout::Run& run, TextRun& kept, int64_t originX,
                int64_t y, PixelRect area) const;
  void PaintCaret(Canvas& canvas, int64_t originX, int64_t originY, PixelRect text,
                  PixelRect area) const;

  const Font& font_;
  TextLayout layout_;
  std::string text_;
  bool multiLine_;
  int32_t caret_ = 0;
  int32_t anchor_ = 0;  // the fixed end of the selection; equals caret_ when none
  int32_t firstLine_ = 0;
  int32_t scrollX_ = 0;
  bool locked_ = false;
  bool border_ = true;
  bool focused_ = false;
  Colour backColor_ = SystemColour(system_colour::kWindow);
  Colour foreColor_ = SystemColour(system_colour::kWindowText);
  std::vector<std::vector<TextRun>> keptRows_;
  std::vector<TextLayout::Run> runs_;  // the line being painted's, kept for its room
};

}  // namespace twipkit
