// SPDX-License-Identifier: MIT
#include "twipkit/host/widgets/TextBox.h"

#include <algorithm>
#include <cmath>

#include "twipkit/host/pixels/DefaultBorder.h"
#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/values/Numeric.h"
#include "twipkit/host/values/TextLines.h"
#include "twipkit/host/values/WheelNotches.h"
#include "twipkit/host/widgets/Services.h"

namespace twipkit {
namespace {

// Room between the client edge and the text, so the caret at either end stays visible.
constexpr int32_t kPaddingPixels = 1;

// Edits UTF-8 text and keeps the text, its layout and a caret and anchor counted in characters in
// step. A text change is followed by UpdateLayout, which clamps caret and anchor, then by a scroll
// to the caret and Refresh; Change is raised last, so handlers find the box settled. Keys, typed
// text and paste meet in ReplaceRange, where the lock is tested, while Text and Append bypass it.
// Painting starts from the scroll position and keeps runs for each visible row.
PixelRect Strip(int64_t x, int64_t y, int64_t width, int64_t height) {
  return {NarrowToInt32(x), NarrowToInt32(y), NarrowToInt32(x + width), NarrowToInt32(y + height)};
}

}  // namespace

// layout_ is built from font_, so font_ has to stay declared before it in the class.
TextBox::TextBox(std::string name, bool multiLine)
    : Widget(std::move(name), Layer::kWindowed),
      font_(Font::Default()),
      layout_(font_),
      multiLine_(multiLine) {}

void TextBox::Text(std::string vNewValue) {
  const bool changed = vNewValue != text_;
  // Text that only grows at its end is laid out again from near its end.
  const bool appended = vNewValue.size() > text_.size() && vNewValue.starts_with(text_);
  // Going from "abc" to "abcde" passes 3; a text shortened or altered passes 0. This has to be
  // worked out before the move below replaces the old text.
  const size_t unchangedBytes = appended ? text_.size() : 0;
  text_ = std::move(vNewValue);
  // Runs even when the text is equal, so a view the wheel moved away returns to the caret without
  // Change being raised.
  Relayout(unchangedBytes);
  if (changed) Change.Raise();
}

void TextBox::Append(std::string_view more) {
  const size_t unchangedBytes = text_.size();
  text_ += more;
  Relayout(unchangedBytes);
  if (!more.empty()) Change.Raise();
}

// The anchor may lie on either side of the caret: caret 2 with anchor 5 gives a start of 2 and a
// length of 3.
int32_t TextBox::SelStart() const { return std::min(caret_, anchor_); }
int32_t TextBox::SelEnd() const { return std::max(caret_, anchor_); }
int32_t TextBox::SelLength() const { return SelEnd() - SelStart(); }

void TextBox::SelStart(int32_t vNewValue) { MoveCaret(vNewValue, false); }

void TextBox::SelLength(int32_t vNewValue) {
  anchor_ = SelStart();
  // A negative length counts as zero, and the 64-bit sum lets a huge one reach Clamp without
  // overflowing. The caret ends up at the far end of the selection.
  MoveCaret(layout_.Clamp(int64_t{anchor_} + std::max(0, vNewValue)), true);
}

std::string TextBox::SelText() const {
  // Positions count characters but text_ is indexed by bytes, and a UTF-8 character may take
  // several.
  const size_t begin = layout_.ByteOffset(SelStart());
  return text_.substr(begin, layout_.ByteOffset(SelEnd()) - begin);
}

void TextBox::BackColor(Colour vNewValue) {
  backColor_ = vNewValue;
  Refresh();
}

void TextBox::ForeColor(Colour vNewValue) {
  foreColor_ = vNewValue;
  Refresh();
}

void TextBox::Border(bool vNewValue) {
  border_ = vNewValue;
  // The border takes room from the text area, so the wrapping width and the scroll limits change
  // along with the picture.
  Relayout();
}

float TextBox::BorderTwips() const { return border_ ? kDefaultBorderTwips : 0.0f; }

int32_t TextBox::BorderPixels() const { return TwipsToPixels(BorderTwips()); }

PixelRect TextBox::TextRect(PixelRect bounds) const {
  return Inset(bounds, BorderPixels() + kPaddingPixels);
}

int32_t TextBox::TextAreaWidth() const {
  const PixelRect text = TextRect(PixelBounds(0, 0));
  return std::max(0, text.right - text.left);
}

int32_t TextBox::TextAreaHeight() const {
  const PixelRect text = TextRect(PixelBounds(0, 0));
  return std::max(0, text.bottom - text.top);
}

int32_t TextBox::VisibleLineCount() const {
  // The inner max prevents a division by zero, the outer one keeps a line in a box lower than its
  // font. An area of 50 pixels with 16-pixel lines shows 3.
  return std::max(1, TextAreaHeight() / std::max(1, font_.LineHeight()));
}

void TextBox::UpdateLayout(size_t unchangedBytes) {
  layout_.Update(text_, multiLine_, TextAreaWidth(), unchangedBytes);
  // Clamped only once the layout knows the new text, which may be shorter than the old positions.
  caret_ = layout_.Clamp(caret_);
  anchor_ = layout_.Clamp(anchor_);
}

void TextBox::Relayout(size_t unchangedBytes) {
  UpdateLayout(unchangedBytes);
  ScrollToCaret();
  Refresh();
}

void TextBox::MoveCaret(int32_t index, bool extend) {
  caret_ = layout_.Clamp(index);
  // Without extend the anchor follows the caret, which is what empties the selection.
  if (!extend) anchor_ = caret_;
  ScrollToCaret();
  Refresh();
}

void TextBox::ScrollToCaret() {
  if (multiLine_) {
    ScrollLinesToCaret();
  } else {
    ScrollPixelsToCaret();
  }
}

int32_t TextBox::FirstLineScrolledBy(int64_t lines) const {
  // With 10 lines of which 4 fit, the first line shown goes no further than 6; text that fits
  // entirely gives 0.
  const int64_t lastFirst = std::max(0, LineCount() - VisibleLineCount());
  return NarrowToInt32(std::clamp<int64_t>(int64_t{firstLine_} + lines, 0, lastFirst));
}

void TextBox::ScrollLinesToCaret() {
  const int32_t visible = VisibleLineCount();
  const int32_t line = layout_.LineOf(caret_);
  // Scrolling by zero pulls firstLine_ back into range, as the text may have lost lines or the box
  // may have grown.
  firstLine_ = FirstLineScrolledBy(0);
  if (line < firstLine_) {
    firstLine_ = line;
  } else if (line - firstLine_ >= visible) {
    firstLine_ = line - visible + 1;
  }
  scrollX_ = 0;
}

void TextBox::ScrollPixelsToCaret() {
  // The caret needs one pixel column: it may stand just past the last glyph.
  const int64_t view = std::max(1, TextAreaWidth());
  const int64_t caretX = layout_.CaretX(caret_);
  const int64_t furthest = std::max<int64_t>(0, int64_t{layout_.LineAt(0).width} + 1 - view);
  const int64_t offset = std::clamp<int64_t>(scrollX_, 0, furthest);
  // This clamp comes second so that showing the caret wins over the limit above. A caret at 100 in
  // a view of 40 allows offsets from 61 to 100.
  scrollX_ = NarrowToInt32(std::clamp(offset, caretX - view + 1, caretX));
  firstLine_ = 0;
}

void TextBox::KeyDown(Key key, int16_t shift) {
  // Tested before the Ctrl shortcuts, so Ctrl+Alt, which some keyboard layouts use for typing
  // characters, triggers none of them.
  if ((shift & shift_state::kAlt) != 0) return;
  const bool ctrl = (shift & shift_state::kCtrl) != 0;
  // Ctrl keys that are not clipboard commands fall through, which is how Ctrl+Home and Ctrl+End
  // reach MovementKey.
  if (ctrl && ClipboardCommand(key)) return;
  switch (key) {
    case Key::kBackspace:
    case Key::kDelete:
      DeleteAtCaret(key == Key::kDelete);
      break;
    case Key::kEnter:
      if (multiLine_) ReplaceSelection("\r\n");
      break;
    default:
      MovementKey(key, (shift & shift_state::kShift) != 0, ctrl);
      break;
  }
}

void TextBox::DeleteAtCaret(bool forward) {
  if (HasSelection()) {
    ReplaceSelection({});
  } else if (forward) {
    // The layout's boundaries, not caret_ plus or minus one, decide how much is removed; the arrow
    // keys take the same steps.
    ReplaceRange(caret_, layout_.NextBoundary(caret_), {});
  } else {
    ReplaceRange(layout_.PreviousBoundary(caret_), caret_, {});
  }
}

bool TextBox::ClipboardCommand(Key key) {
  switch (key) {
    case Key::kA:
      anchor_ = 0;
      // Extending leaves the anchor at 0, so all the text is selected and the view scrolls to its
      // end.
      MoveCaret(layout_.CharCount(), true);
      return true;
    case Key::kC:
      CopySelection();
      return true;
    case Key::kX:
      CopySelection();
      // In a locked box this removes nothing, so cutting there amounts to copying.
      ReplaceSelection({});
      return true;
    case Key::kV:
      if (Desktop* desktop = Services::GetDesktop()) InsertTyped(desktop->ClipboardText());
      return true;
    default:
      return false;
  }
}

void TextBox::MovementKey(Key key, bool extend, bool ctrl) {
  const int32_t line = layout_.LineOf(caret_);
  int32_t target = caret_;
  switch (key) {
    case Key::kLeft:
    case Key::kRight:
      target = HorizontalTarget(key, extend);
      break;
    case Key::kUp:
    case Key::kDown:
      // Returns before MoveCaret, so a single-line box keeps its selection.
      if (!multiLine_) return;
      target = VerticalTarget(key == Key::kUp ? line - 1 : line + 1);
      break;
    case Key::kHome:
      target = ctrl ? 0 : layout_.LineStart(line);
      break;
    case Key::kEnd:
      target = ctrl ? layout_.CharCount() : layout_.LineEnd(line);
      break;
    default:
      return;
  }
  MoveCaret(target, extend);
}

int32_t TextBox::HorizontalTarget(Key key, bool extend) const {
  const bool left = key == Key::kLeft;
  // Without extend, an arrow collapses the selection to the side it points to: with 2 to 5
  // selected, Left gives 2 and Right gives 5.
  if (!extend && HasSelection()) return left ? SelStart() : SelEnd();
  return left ? layout_.PreviousBoundary(caret_) : layout_.NextBoundary(caret_);
}

// On the first or last line the caret stays where it is.
int32_t TextBox::VerticalTarget(int32_t line) const {
  if (line < 0 || line >= LineCount()) return caret_;
  // The column comes from the caret's present position each time; none is remembered, so passing
  // through a short line can shift it.
  return layout_.IndexAt(line, layout_.CaretX(caret_));
}

void TextBox::CopySelection() const {
  Desktop* desktop = Services::GetDesktop();
  // With nothing selected the clipboard keeps what it holds.
  if (desktop != nullptr && HasSelection()) desktop->ClipboardText(SelText());
}

void TextBox::TextInput(std::string_view text) { InsertTyped(text); }

void TextBox::InsertTyped(std::string_view text) {
  const std::string typed = Typeable(text);
  // Input filtered down to nothing must not reach ReplaceSelection, which would delete the
  // selected text.
  if (!typed.empty()) ReplaceSelection(typed);
}

// What the user may put into the box: no control characters but TAB, and line breaks
// only in a multi-line box, where each becomes CR LF.
std::string TextBox::Typeable(std::string_view text) const {
  std::string typed;
  const auto lines = SplitLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    // In a single-line box the pieces are joined directly: "ab", a line break and "cd" become
    // "abcd".
    if (i > 0 && multiLine_) typed += "\r\n";
    for (const char c : lines[i]) {
      // The cast keeps UTF-8 bytes from 0x80 up from turning negative where char is signed.
      if (!TextLayout::IsInvisible(static_cast<unsigned char>(c))) typed += c;
    }
  }
  return typed;
}

void TextBox::ReplaceSelection(std::string_view insert) {
  ReplaceRange(SelStart(), SelEnd(), insert);
}

void TextBox::ReplaceRange(int32_t from, int32_t to, std::string_view insert) {
  if (locked_ || (from == to && insert.empty())) return;
  // Both offsets must be read before text_ changes, while the layout still describes it.
  const size_t begin = layout_.ByteOffset(from);
  const size_t end = layout_.ByteOffset(to);
  text_.replace(begin, end - begin, insert);
  UpdateLayout(begin);
  // By bytes: an insertion next to a stray byte may join it into one character.
  MoveCaret(layout_.IndexAtByte(begin + insert.size()), false);
  // Unlike Text, this does not compare: replacing a selection with identical text raises Change
  // too.
  Change.Raise();
}

void TextBox::FocusChanged(bool focused) {
  focused_ = focused;
  Refresh();
}

bool TextBox::WheelTurned(int32_t notches) {
  if (!multiLine_) return false;
  // Positive notches scroll towards the start, hence the minus, taken in 64 bits so that the
  // lowest int32_t can be negated.
  firstLine_ = FirstLineScrolledBy(-int64_t{notches} * WheelNotches::kLinesPerNotch);
  Refresh();
  return true;
}

void TextBox::PointerPressed(float x, float y, int16_t button, int16_t shift) {
  if (button != button::kLeft) return;
  MoveCaret(IndexAtPoint(x, y), (shift & shift_state::kShift) != 0);
}

void TextBox::PointerDragged(float x, float y, int16_t buttons) {
  if ((buttons & button::kLeft) == 0) return;
  MoveCaret(IndexAtPoint(x, y), true);
}

// A point above or below the lines shown picks a line out of view, which then scrolls in.
int32_t TextBox::IndexAtPoint(float x, float y) const {
  // Takes off the padding and adds back what is scrolled off the left, giving a position within
  // the laid-out line. No border is subtracted, so x counts from the client edge.
  const double px = double{x} / kTwipsPerPixel - kPaddingPixels + scrollX_;
  const double py = double{y} / kTwipsPerPixel - kPaddingPixels;
  // Rounding down puts a point just above the text on row -1: -3 with 16-pixel lines would
  // truncate to 0.
  const double row = multiLine_ ? std::floor(py / std::max(1, font_.LineHeight())) : 0.0;
  const int64_t line = int64_t{firstLine_} + SaturateTo<int32_t>(row);
  return layout_.IndexAt(NarrowToInt32(line), px);
}

// The border, when there is one, is left out: only the filled client counts.
PixelRect TextBox::OpaqueArea(PixelRect bounds) const { return Inset(bounds, BorderPixels()); }

void TextBox::PaintSelf(Canvas& canvas, PixelRect bounds, PixelRect clip) {
  if (border_) PaintDefaultBorder(canvas, bounds, clip);
  const PixelRect client = Inset(bounds, BorderPixels());
  const PixelRect visible = Intersect(client, clip);
  if (visible.Empty()) return;
  // Filled before the text area is tested, since the padding needs its background even when no
  // text shows.
  canvas.FillRect(visible, ColourToPixel(backColor_));
  const PixelRect text = TextRect(bounds);
  const PixelRect area = Intersect(text, visible);
  if (area.Empty()) return;
  const int64_t originX = int64_t{text.left} - scrollX_;
  const int64_t originY = text.top;
  PaintLines(canvas, originX, originY, text, area);
  // Comes after the lines, whose highlight would otherwise paint over the caret.
  if (focused_) PaintCaret(canvas, originX, originY, text, area);
}

// Runs are cut at the text area's edges rather than at the clip's, so that a row drawn under
// any clip holds the same runs and keeps what it laid out.
void TextBox::PaintLines(Canvas& canvas, int64_t originX, int64_t originY, PixelRect text,
                         PixelRect area) {
  // Back in the line's own coordinates: with 30 pixels scrolled off and a text area 100 wide, runs
  // are asked for from 30 to 130.
  const int64_t left = text.left - originX;
  const int64_t right = text.right - originX;
  int64_t y = originY;
  size_t row = 0;
  // Lines above the clip are walked too, so that row counts from firstLine_ and finds the same
  // kept runs under any clip.
  for (int32_t line = firstLine_; line < LineCount() && y < area.bottom; ++line, ++row) {
    layout_.Runs(line, SelStart(), SelEnd(), left, right, runs_);
    std::vector<TextRun>& kept = KeptRuns(row, runs_);
    for (size_t i = 0; i < runs_.size(); ++i) PaintRun(canvas, runs_[i], kept[i], originX, y, area);
    y += font_.LineHeight();
  }
}

std::vector<TextRun>& TextBox::KeptRuns(size_t row, const std::vector<TextLayout::Run>& runs) {
  // Growing keptRows_ may move its elements, so a reference returned earlier holds only until the
  // next call.
  if (keptRows_.size() <= row) keptRows_.resize(row + 1);
  std::vector<TextRun>& kept = keptRows_[row];
  kept.resize(runs.size());
  for (size_t i = 0; i < runs.size(); ++i) kept[i].Text(runs[i].text);
  return kept;
}

void TextBox::PaintRun(Canvas& canvas, const TextLayout::Run& run, TextRun& kept, int64_t originX,
                       int64_t y, PixelRect area) const {
  const PixelRect box = Strip(originX + run.x, y, run.width, font_.LineHeight());
  if (run.selected) {
    canvas.FillRect(Intersect(box, area), ColourToPixel(SystemColour(system_colour::kHighlight)));
  }
  const Colour colour = run.selected ? SystemColour(system_colour::kHighlightText) : foreColor_;
  // The run starts at its uncut corner and area does the clipping, so a partly hidden run keeps
  // its place.
  canvas.DrawRun(font_, box.left, box.top, kept, ColourToPixel(colour), area);
}

void TextBox::PaintCaret(Canvas& canvas, int64_t originX, int64_t originY, PixelRect text,
                         PixelRect area) const {
  const int32_t line = layout_.LineOf(caret_);
  // The wheel may have left the caret above the view. One below needs no test, as its strip is cut
  // against the area.
  if (line < firstLine_) return;
  // A caret after a TAB hanging past the edge is kept on the text's last column; where the
  // clip cuts the box, what lies beyond it stays unpainted.
  const int64_t x =
      std::clamp<int64_t>(originX + layout_.CaretX(caret_), text.left, int64_t{text.right} - 1);
  const int64_t top = originY + int64_t{line - firstLine_} * font_.LineHeight();
  canvas.FillRect(Intersect(Strip(x, top, 1, font_.LineHeight()), area), ColourToPixel(foreColor_));
}

}  // namespace twipkit
