// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"
#include "twipkit/tests/support/DamagedFrame.h"

namespace twipkit {
namespace {

// Pixels between a box's client edge and its text.
constexpr double kPadding = 1.0;
// Height of one text line in pixels. The geometry helpers and the expected caret height in these
// tests rest on it.
constexpr int32_t kLineHeight = 13;

// Gives 692 characters: 9 entries of 2, 90 of 3 and 101 of 4, each counted with its tab. Several
// tests use 692 as the end of the text.
std::string NumberedEntries() {
  std::string text;
  for (int i = 1; i <= 200; ++i) text += std::to_string(i) + '\t';
  return text;
}

// A single-line box with the default border over a borderless multi-line box the size of
// the scrolled text box's.
class EditWindow : public Window {
 public:
  // At 15 twips to the pixel, Line covers pixels (20, 20) to (220, 39) and Page covers (20, 60) to
  // (202, 247). Tests with fixed pixel positions depend on these numbers.
  EditWindow() : Window("EditWindow") {
    Move(0, 0, 9000, 6000);
    // Line has to be added first: the first box starts with the focus, and Tab goes on from it to
    // Page.
    Add<TextBox>("Line").Move(300, 300, 3000, 285);
    auto& page = Add<TextBox>("Page", true);
    page.Border(false);
    page.Move(300, 900, 2730, 2805);
  }
  // The names must match those given to Add in the constructor, because the result of the search
  // is dereferenced unchecked.
  TextBox& Line() { return *FindAs<TextBox>("Line"); }
  TextBox& Page() { return *FindAs<TextBox>("Page"); }
};

// Dark means that red, green and blue are each below 100. The top byte of the pixel is ignored.
bool IsDark(uint32_t pixel) {
  return ((pixel >> 16) & 0xFFu) < 100 && ((pixel >> 8) & 0xFFu) < 100 && (pixel & 0xFFu) < 100;
}

// Drives two boxes in one window through a headless host. The static helpers turn a box's twips
// into window pixels, so tests can aim the mouse at a character or count the pixels of an area.
class TextBoxTest : public ::testing::Test {
 protected:
  // Window pixels of the first text pixel of a box.
  static double TextLeft(const TextBox& box) {
    // Line gives (300 + 30) / 15 + 1 = 23, and the borderless Page gives 300 / 15 + 1 = 21.
    return (box.Left() + box.BorderTwips()) / 15.0 + kPadding;
  }
  static double TextTop(const TextBox& box) {
    return (box.Top() + box.BorderTwips()) / 15.0 + kPadding;
  }
  // The window pixel at the boundary after prefix on the given line of a box.
  static double BoundaryX(const TextBox& box, std::string_view prefix) {
    // The sideways scroll is not subtracted, so the result holds only while the box's horizontal
    // offset is 0.
    return TextLeft(box) + Font::Default().TextWidth(prefix);
  }
  // The middle of a line, counted from the top of the view and not of the text. The line may lie
  // below the text or even below the box, which the click and drag tests use.
  static double LineY(const TextBox& box, int32_t line) {
    return TextTop(box) + line * kLineHeight + kLineHeight / 2.0;
  }

  void Focus(TextBox& box) { host_.Host().Focus().SetFocus(&box); }
  // The order matters. SelStart clamps into the text, so the text comes first, and writing
  // SelStart resets the selection length to 0, so the length comes after it. The focus is set
  // because keys go to the focused box.
  void Prepare(TextBox& box, const std::string& text, int32_t start, int32_t length) {
    box.Text(text);
    box.SelStart(start);
    box.SelLength(length);
    Focus(box);
  }
  // Sets the modifier for this click alone and returns it to 0, so that later mouse actions in the
  // test don't run with Shift held.
  void ClickAt(double x, double y, int16_t shift = 0) {
    host_.Shift(shift);
    host_.Click(window_, x, y);
    host_.Shift(0);
  }
  void Drag(double x1, double y1, double x2, double y2) {
    // The press lands where the pointer already is, so the pointer has to reach the start before
    // the button goes down.
    host_.MoveToWindow(window_, x1, y1);
    host_.Press();
    host_.MoveToWindow(window_, x2, y2);
    host_.Release();
  }
  // Counts the pixels of a window rectangle (pixels) that pass a test.
  template <typename Test>
  int32_t CountPixels(PixelRect rect, Test test) {
    // Renders anew on each call, so the count reflects whatever the test changed just before. The
    // rectangle's right and bottom edges are left out.
    const PixelBuffer& frame = host_.Render(window_);
    int32_t count = 0;
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
      for (int32_t x = rect.left; x < rect.right; ++x) count += test(frame.Pixel(x, y)) ? 1 : 0;
    }
    return count;
  }
  // The text area of a box as a window pixel rectangle.
  static PixelRect TextArea(const TextBox& box) {
    // The border and the padding come off every side. Page gives (21, 61) to (201, 246), a text
    // area of 180 x 185 pixels, and Line gives (23, 23) to (217, 36), one line high.
    const double inset = box.BorderTwips() / 15.0 + kPadding;
    return {static_cast<int32_t>(box.Left() / 15.0 + inset),
            static_cast<int32_t>(box.Top() / 15.0 + inset),
            static_cast<int32_t>((box.Left() + box.Width()) / 15.0 - inset),
            static_cast<int32_t>((box.Top() + box.Height()) / 15.0 - inset)};
  }
  static int32_t VisibleLines(const TextBox& box) {
    const PixelRect area = TextArea(box);
    // Whole lines only: Page has 185 / 13 = 14, and the 3 pixels left over don't count.
    return (area.bottom - area.top) / kLineHeight;
  }

  // The declaration order of these members is also their initialisation order: the window is
  // opened by the host, and the two boxes are looked up in the window.
  HeadlessHost host_;
  EditWindow& window_ = host_.Open<EditWindow>();
  TextBox& line_ = window_.Line();
  TextBox& page_ = window_.Page();
};

TEST_F(TextBoxTest, StartsEmptyWithTheDefaultLookAndTheFirstBoxFocused) {
  EXPECT_EQ(line_.Text(), "");
  EXPECT_FALSE(line_.MultiLine());
  EXPECT_TRUE(page_.MultiLine());
  EXPECT_TRUE(line_.Border());
  // 30 twips are 2 pixels on each side.
  EXPECT_EQ(line_.BorderTwips(), 30.0f);
  EXPECT_EQ(page_.BorderTwips(), 0.0f);
  EXPECT_EQ(line_.BackColor(), SystemColour(5));
  EXPECT_EQ(line_.ForeColor(), SystemColour(8));
  EXPECT_FALSE(line_.Locked());
  // No test code has set the focus yet, so this is the state the window opens with. Other tests
  // type into Line straight away and rely on it.
  EXPECT_EQ(host_.Host().Focus().Focused(), &line_);
}

TEST_F(TextBoxTest, TypingInsertsAtTheCaretAndRaisesChange) {
  int32_t changes = 0;
  line_.Change += [&] { ++changes; };
  host_.Type("helo");
  // Puts the caret between the second l position and the o: "hel" + "l" + "o" gives "hello", with
  // the caret behind the new letter at 4.
  line_.SelStart(3);
  host_.Type("l");
  EXPECT_EQ(line_.Text(), "hello");
  EXPECT_EQ(line_.SelStart(), 4);
  // One Change for each call of Type, not one for each letter, and none for moving the caret.
  EXPECT_EQ(changes, 2);
  host_.Key(Key::kEnd);
  // The two bytes C3 B6 are one character, so 5 + 6 characters put the caret at 11 although the
  // text has 12 bytes.
  host_.Type(" w\xC3\xB6rld");
  EXPECT_EQ(line_.Text(), "hello w\xC3\xB6rld");
  EXPECT_EQ(line_.SelStart(), 11);  // characters, not bytes
}

TEST_F(TextBoxTest, ChangeFollowsTheTextOnlyWhenItDiffers) {
  int32_t changes = 0;
  line_.Change += [&] { ++changes; };
  line_.Text("abc");
  line_.Text("abc");
  line_.SelStart(1);
  // Selects the "b", which shows that a new selection raises no Change.
  host_.Key(Key::kRight, shift_state::kShift);
  // End without Shift also drops the selection. With it still there, the Delete below would remove
  // a character and raise a second Change.
  host_.Key(Key::kEnd);
  host_.Key(Key::kDelete);  // at the end: nothing to delete
  host_.Type("\x01");       // nothing typeable
  EXPECT_EQ(changes, 1);
}

// What a program sees of a box after a write of its text.
struct Seen {
  std::string text;
  int32_t selStart, selLength, firstLine, offset, lines;
  // Compares all the fields, so two boxes count as equal only when text, caret, selection, view
  // and line count agree. It also lets whole vectors of Seen be compared.
  bool operator==(const Seen&) const = default;
};

Seen See(const TextBox& box) {
  return {box.Text(),
          box.SelStart(),
          box.SelLength(),
          box.FirstVisibleLine(),
          box.HorizontalOffset(),
          box.LineCount()};
}

// Appending is writing the text back lengthened, less the copy: after every piece the same
// text, caret, selection, lines and view, and a Change for each piece that adds anything,
// with the text already lengthened when it comes. Each write also brings a view the wheel
// took away back to the caret.
TEST_F(TextBoxTest, AppendingIsWritingTheTextBackLengthened) {
  // One starting state and the pieces added to it. Start and length count characters, and negative
  // notches scroll down the text.
  struct Case {
    const char* name;
    bool multiLine;
    std::string text;
    int32_t start, length;
    int32_t notches;  // turned on the box before the pieces come
    std::vector<std::string> pieces;
  };
  std::vector<std::string> entries;
  // Sixty more entries of four characters each, continuing the numbers where NumberedEntries
  // stops.
  for (int i = 201; i <= 260; ++i) entries.push_back(std::to_string(i) + '\t');
  const Case cases[] = {
      {"entries, the caret at the start", true, NumberedEntries(), 0, 0, 0, entries},
      {"entries, a selection at the end", true, NumberedEntries(), 680, 12, 0, entries},
      {"a view wheeled off the caret", true, NumberedEntries(), 0, 0, -3, {"x"}},
      {"nothing, a view wheeled off the caret", true, NumberedEntries(), 0, 0, -3, {""}},
      // Four characters, then three once the sequence is whole: the caret is clamped.
      {"a sequence completed, a CR paired",
       true,
       "ab\xE2\x82",
       4,
       0,
       0,
       {"\xAC", "\r", "\n", "cd"}},
      {"one line scrolled sideways", false, std::string(60, '8'), 60, 0, 0, {"9", "99999", ""}},
      {"one line, the caret at its start", false, std::string(60, '8'), 0, 3, 0, {"\t", "9"}},
  };
  // A twin with the same layout: its boxes get the whole text written back while the first
  // window's boxes get Append, so any difference comes from Append.
  EditWindow& other = host_.Open<EditWindow>();
  std::vector<Seen> appendedChanges;
  std::vector<Seen> rewrittenChanges;
  const auto record = [](TextBox& box, std::vector<Seen>& changes) {
    // Takes the snapshot inside the handler, so it shows what a program would read while Change is
    // being raised and not afterwards. The vectors are captured by reference and have to outlive
    // the writes below.
    box.Change += [&box, &changes] { changes.push_back(See(box)); };
  };
  // Both boxes of a window share one list. That is unambiguous because each case writes to only
  // one box of each window.
  record(line_, appendedChanges);
  record(page_, appendedChanges);
  record(other.Line(), rewrittenChanges);
  record(other.Page(), rewrittenChanges);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox& appended = c.multiLine ? page_ : line_;
    TextBox& rewritten = c.multiLine ? other.Page() : other.Line();
    for (TextBox* box : {&appended, &rewritten}) {
      box->Text(c.text);
      box->SelStart(c.start);
      box->SelLength(c.length);
      // The wheel comes last, since a write of the text or a move of the caret would bring the
      // view back to the caret and undo the scroll.
      box->WheelTurned(c.notches);
    }
    // Preparing the boxes raised Change as well, and only the pieces are to be counted.
    appendedChanges.clear();
    rewrittenChanges.clear();
    for (const std::string& piece : c.pieces) {
      SCOPED_TRACE(piece);
      appended.Append(piece);
      // The longhand form of Append: read the text, lengthen the copy and write it back.
      rewritten.Text(rewritten.Text() + piece);
      EXPECT_EQ(See(appended), See(rewritten));
    }
    EXPECT_EQ(appendedChanges, rewrittenChanges);
    // An empty piece raises no Change. The pieces "9", "99999" and "" therefore give two.
    EXPECT_EQ(appendedChanges.size(),
              static_cast<size_t>(std::count_if(c.pieces.begin(), c.pieces.end(),
                                                [](const std::string& p) { return !p.empty(); })));
  }
  page_.Text("ab\t");
  // Doubles the three characters "ab" and tab.
  page_.Append(page_.Text());  // a piece that is the text itself
  EXPECT_EQ(page_.Text(), "ab\tab\t");
  page_.Locked(true);  // the program may still write it
  page_.Append("c");
  EXPECT_EQ(page_.Text(), "ab\tab\tc");
}

TEST_F(TextBoxTest, KeysEditAndMoveTheCaret) {
  // The state before the key, the key with its modifiers, and the state after it. Positions and
  // lengths count characters, so a CR LF pair adds 2 to a position.
  struct Case {
    const char* name;
    bool multiLine;
    std::string text;
    int32_t start;
    int32_t length;
    Key key;
    int16_t shift;
    std::string expectedText;
    int32_t expectedStart;
    int32_t expectedLength;
  };
  constexpr int16_t kShift = shift_state::kShift;
  constexpr int16_t kCtrl = shift_state::kCtrl;
  // CR LF is crossed or deleted as one step: Backspace at 4 in "ab\r\ncd" leaves "abcd" with the
  // caret at 2. Up and Down keep the column, so 1 in "abc" becomes 5 + 1 = 6 in "def", and a
  // shorter line takes the caret at its end. The caret is the far end of a selection set by the
  // program: with start 1 and length 2, Shift+Left moves it from 3 to 2.
  const Case cases[] = {
      {"backspace", false, "abc", 2, 0, Key::kBackspace, 0, "ac", 1, 0},
      {"backspace at start", false, "abc", 0, 0, Key::kBackspace, 0, "abc", 0, 0},
      {"backspace selection", false, "abcdef", 1, 3, Key::kBackspace, 0, "aef", 1, 0},
      {"backspace two-byte", false, "a\xC3\xA9", 2, 0, Key::kBackspace, 0, "a", 1, 0},
      {"backspace stray byte", false, "a\xFF", 2, 0, Key::kBackspace, 0, "a", 1, 0},
      {"backspace crlf", true, "ab\r\ncd", 4, 0, Key::kBackspace, 0, "abcd", 2, 0},
      {"delete", false, "abc", 1, 0, Key::kDelete, 0, "ac", 1, 0},
      {"delete at end", false, "abc", 3, 0, Key::kDelete, 0, "abc", 3, 0},
      {"delete selection", false, "abcdef", 1, 3, Key::kDelete, 0, "aef", 1, 0},
      {"delete crlf", true, "ab\r\ncd", 2, 0, Key::kDelete, 0, "abcd", 2, 0},
      {"left", false, "abcd", 2, 0, Key::kLeft, 0, "abcd", 1, 0},
      {"left at start", false, "abcd", 0, 0, Key::kLeft, 0, "abcd", 0, 0},
      {"right", false, "abcd", 2, 0, Key::kRight, 0, "abcd", 3, 0},
      {"right at end", false, "abcd", 4, 0, Key::kRight, 0, "abcd", 4, 0},
      {"right over crlf", true, "ab\r\ncd", 2, 0, Key::kRight, 0, "ab\r\ncd", 4, 0},
      {"left over crlf", true, "ab\r\ncd", 4, 0, Key::kLeft, 0, "ab\r\ncd", 2, 0},
      {"shift right", false, "abcd", 2, 0, Key::kRight, kShift, "abcd", 2, 1},
      {"shift left", false, "abcd", 2, 0, Key::kLeft, kShift, "abcd", 1, 1},
      {"shift left shrinks", false, "abcd", 1, 2, Key::kLeft, kShift, "abcd", 1, 1},
      {"left collapses", false, "abcd", 1, 2, Key::kLeft, 0, "abcd", 1, 0},
      {"right collapses", false, "abcd", 1, 2, Key::kRight, 0, "abcd", 3, 0},
      {"home", false, "abcd", 2, 0, Key::kHome, 0, "abcd", 0, 0},
      {"end", false, "abcd", 2, 0, Key::kEnd, 0, "abcd", 4, 0},
      {"shift end", false, "abcd", 1, 0, Key::kEnd, kShift, "abcd", 1, 3},
      {"home of second line", true, "ab\r\ncd", 5, 0, Key::kHome, 0, "ab\r\ncd", 4, 0},
      {"end of first line", true, "ab\r\ncd", 1, 0, Key::kEnd, 0, "ab\r\ncd", 2, 0},
      {"ctrl home", true, "ab\r\ncd", 5, 0, Key::kHome, kCtrl, "ab\r\ncd", 0, 0},
      {"ctrl shift end", true, "ab\r\ncd", 1, 0, Key::kEnd, kCtrl | kShift, "ab\r\ncd", 1, 5},
      {"down", true, "abc\r\ndef", 1, 0, Key::kDown, 0, "abc\r\ndef", 6, 0},
      {"up", true, "abc\r\ndef", 7, 0, Key::kUp, 0, "abc\r\ndef", 2, 0},
      {"down to shorter line", true, "abcdef\r\nx", 5, 0, Key::kDown, 0, "abcdef\r\nx", 9, 0},
      {"up on first line", true, "abc\r\ndef", 1, 0, Key::kUp, 0, "abc\r\ndef", 1, 0},
      {"down on last line", true, "abc\r\ndef", 6, 0, Key::kDown, 0, "abc\r\ndef", 6, 0},
      {"shift down", true, "abc\r\ndef", 1, 0, Key::kDown, kShift, "abc\r\ndef", 1, 5},
      {"up in single line", false, "abcd", 1, 2, Key::kUp, 0, "abcd", 1, 2},
      {"enter in multi-line", true, "ab", 1, 0, Key::kEnter, 0, "a\r\nb", 3, 0},
      {"enter replaces selection", true, "abc", 1, 1, Key::kEnter, 0, "a\r\nc", 3, 0},
      {"enter in single line", false, "ab", 1, 0, Key::kEnter, 0, "ab", 1, 0},
      {"select all", false, "abcd", 2, 0, Key::kA, kCtrl, "abcd", 0, 4},
      {"a without ctrl", false, "abcd", 2, 0, Key::kA, 0, "abcd", 2, 0},
      {"alt is not ours", false, "abcd", 2, 0, Key::kBackspace, shift_state::kAlt, "abcd", 2, 0},
      {"other key", false, "abcd", 2, 1, Key::kOther, 0, "abcd", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextBox& box = c.multiLine ? page_ : line_;
    // Each case rewrites text and selection, so nothing carries over from the case before in the
    // same box.
    Prepare(box, c.text, c.start, c.length);
    host_.Key(c.key, c.shift);
    EXPECT_EQ(box.Text(), c.expectedText);
    EXPECT_EQ(box.SelStart(), c.expectedStart);
    EXPECT_EQ(box.SelLength(), c.expectedLength);
  }
}

TEST_F(TextBoxTest, TypedTextLosesControlCharactersAndSingleLineBreaks) {
  struct Case {
    bool multiLine;
    std::string typed;
    std::string expected;
  };
  // In a multi-line box CR LF, a lone LF and a lone CR each become one CR LF, while a single-line
  // box drops them. Tabs stay in both. The literal holding \x7f is split in two because the b
  // after it would otherwise be read as another hex digit.
  const Case cases[] = {
      {false, "a\tb", "a\tb"},
      {true, "a\tb", "a\tb"},
      {false,
       "a\x01\x7f"
       "b\x1b",
       "ab"},
      {false, "a\r\nb\nc\rd", "abcd"},
      {true, "a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd"},
      {true, "\x08", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TextBox& box = c.multiLine ? page_ : line_;
    // Empties the box first, so the text afterwards is exactly what was let through.
    Prepare(box, "", 0, 0);
    host_.Type(c.typed);
    EXPECT_EQ(box.Text(), c.expected);
  }
}

TEST_F(TextBoxTest, TypingReplacesTheSelectionButControlsAloneDoNot) {
  Prepare(line_, "hello world", 6, 5);
  // The control character is filtered out and leaves nothing to insert, so the selected word must
  // not be deleted as if it were being replaced.
  host_.Type("\x01");
  EXPECT_EQ(line_.Text(), "hello world");
  EXPECT_EQ(line_.SelText(), "world");
  host_.Type("there");
  EXPECT_EQ(line_.Text(), "hello there");
  // The replaced word began at 6 and the new one has 5 letters, so the caret ends at 11 with no
  // selection.
  EXPECT_EQ(line_.SelStart(), 11);
  EXPECT_EQ(line_.SelLength(), 0);
}

TEST_F(TextBoxTest, CopyCutAndPasteGoThroughTheClipboard) {
  HeadlessPlatform& platform = host_.Platform();
  // A marker value: if copying or cutting an empty selection wrote to the clipboard, this text
  // would be gone.
  platform.ClipboardText("untouched");
  Prepare(line_, "hello world", 3, 0);
  host_.Key(Key::kC, shift_state::kCtrl);  // nothing selected: nothing copied
  host_.Key(Key::kX, shift_state::kCtrl);
  EXPECT_EQ(platform.ClipboardText(), "untouched");
  EXPECT_EQ(line_.Text(), "hello world");

  line_.SelStart(6);
  line_.SelLength(5);
  host_.Key(Key::kC, shift_state::kCtrl);
  EXPECT_EQ(platform.ClipboardText(), "world");
  EXPECT_EQ(line_.Text(), "hello world");
  // The selection is still there because copying leaves it alone, so Cut works on the same word.
  host_.Key(Key::kX, shift_state::kCtrl);
  EXPECT_EQ(platform.ClipboardText(), "world");
  EXPECT_EQ(line_.Text(), "hello ");
  line_.SelStart(0);
  host_.Key(Key::kV, shift_state::kCtrl);
  EXPECT_EQ(line_.Text(), "worldhello ");
  // The caret stands behind the five pasted characters, not in front of them.
  EXPECT_EQ(line_.SelStart(), 5);
}

TEST_F(TextBoxTest, PasteKeepsLineBreaksOnlyInAMultiLineBox) {
  // Pasted text goes through the same filter as typed text: the control character is dropped, and
  // the LF is dropped or turned into CR LF depending on the box.
  host_.Platform().ClipboardText("one\ntwo\x07");
  for (TextBox* box : {&line_, &page_}) {
    // The caret stands between the two brackets, which shows that the paste goes in at the caret.
    Prepare(*box, "<>", 1, 0);
    host_.Key(Key::kV, shift_state::kCtrl);
  }
  EXPECT_EQ(line_.Text(), "<onetwo>");
  EXPECT_EQ(page_.Text(), "<one\r\ntwo>");
  host_.Platform().ClipboardText("");
  // Selects the whole word, so a paste that replaced the selection with nothing would empty the
  // box.
  Prepare(line_, "keep", 0, 4);
  host_.Key(Key::kV, shift_state::kCtrl);  // an empty clipboard leaves the selection be
  EXPECT_EQ(line_.Text(), "keep");
}

TEST_F(TextBoxTest, ALockedBoxMovesSelectsAndCopiesButNeverChanges) {
  int32_t changes = 0;
  line_.Change += [&] { ++changes; };
  host_.Platform().ClipboardText("pasted");
  // Written while the box is still unlocked and after the handler was added, so this is the one
  // Change counted below. The caret at the end gives Backspace something it could delete.
  Prepare(line_, "fixed", 5, 0);
  line_.Locked(true);
  host_.Type("x");
  for (const Key key : {Key::kBackspace, Key::kEnter}) host_.Key(key);
  host_.Key(Key::kV, shift_state::kCtrl);
  EXPECT_EQ(line_.Text(), "fixed");
  host_.Key(Key::kLeft);
  EXPECT_EQ(line_.SelStart(), 4);
  // From the caret at 4 back to 0, which selects "fixe". Selecting is still possible in a locked
  // box.
  host_.Key(Key::kHome, shift_state::kShift);
  EXPECT_EQ(line_.SelText(), "fixe");
  host_.Key(Key::kX, shift_state::kCtrl);  // copies, cuts nothing
  EXPECT_EQ(host_.Platform().ClipboardText(), "fixe");
  // The selection is still there, so both Delete and the typed letter would have something to
  // remove or replace.
  host_.Key(Key::kDelete);
  host_.Type("y");
  EXPECT_EQ(line_.Text(), "fixed");
  EXPECT_EQ(changes, 1);    // only the program's own write
  line_.Text("rewritten");  // the program may still write it
  EXPECT_EQ(line_.Text(), "rewritten");
}

TEST_F(TextBoxTest, TabMovesTheFocusBetweenTheBoxes) {
  host_.Type("a");
  host_.Key(Key::kTab);
  EXPECT_EQ(host_.Host().Focus().Focused(), &page_);
  host_.Type("b");
  host_.Key(Key::kTab, shift_state::kShift);
  // Lands behind the "a" because the box kept its caret at 1 while the focus was away.
  host_.Type("c");
  EXPECT_EQ(line_.Text(), "ac");
  EXPECT_EQ(page_.Text(), "b");
  // Page is multi-line and could hold a tab, but the Tab key moves the focus and leaves no
  // character behind.
  EXPECT_EQ(page_.Text().find('\t'), std::string::npos);
}

TEST_F(TextBoxTest, AClickFocusesTheBoxAndPlacesTheCaretAtTheNearestBoundary) {
  page_.Text("abcdef");
  line_.Text("abcdef");
  // One pixel past a boundary is still nearest to it. This click takes the focus to Page, so the
  // first click on Line below has to win it back.
  ClickAt(BoundaryX(page_, "abc") + 1, LineY(page_, 0));
  EXPECT_EQ(host_.Host().Focus().Focused(), &page_);
  EXPECT_EQ(page_.SelStart(), 3);
  struct Case {
    double x;
    int32_t expected;
  };
  // One pixel either side of a boundary gives the same caret. A click far to the right of the text
  // gives its end, and one to the left of the text, on the box's border, gives its start.
  const Case cases[] = {{BoundaryX(line_, "ab") - 1, 2},
                        {BoundaryX(line_, "ab") + 1, 2},
                        {BoundaryX(line_, "abcdef") + 40, 6},
                        {TextLeft(line_) - 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    ClickAt(c.x, LineY(line_, 0));
    EXPECT_EQ(host_.Host().Focus().Focused(), &line_);
    EXPECT_EQ(line_.SelStart(), c.expected);
    EXPECT_EQ(line_.SelLength(), 0);
  }
}

TEST_F(TextBoxTest, AClickOnALowerLinePicksThatLine) {
  // The lines start at 0, 5 and 10, since each CR LF counts as two characters. Behind the "d" is 5
  // + 1 = 6, and behind "gh" is 10 + 2 = 12.
  page_.Text("abc\r\ndef\r\nghi");
  ClickAt(BoundaryX(page_, "d"), LineY(page_, 1));
  EXPECT_EQ(page_.SelStart(), 6);
  ClickAt(BoundaryX(page_, "gh"), LineY(page_, 8));  // below the last line: the last line
  EXPECT_EQ(page_.SelStart(), 12);
}

TEST_F(TextBoxTest, ShiftClickAndDraggingSelect) {
  line_.Text("abcdefgh");
  ClickAt(BoundaryX(line_, "a"), LineY(line_, 0));
  // The plain click set the fixed end at 1, and the Shift click moves only the caret, to 4.
  ClickAt(BoundaryX(line_, "abcd"), LineY(line_, 0), shift_state::kShift);
  EXPECT_EQ(line_.SelStart(), 1);
  EXPECT_EQ(line_.SelText(), "bcd");

  // A press without Shift starts a new selection, so the one from the clicks has no part in it.
  Drag(BoundaryX(line_, "ab"), LineY(line_, 0), BoundaryX(line_, "abcde"), LineY(line_, 0));
  EXPECT_EQ(line_.SelText(), "cde");
  // Dragged backwards from 6 to 1: SelStart reports the lower end, although the caret is there
  // too.
  Drag(BoundaryX(line_, "abcdef"), LineY(line_, 0), BoundaryX(line_, "a"), LineY(line_, 0));
  EXPECT_EQ(line_.SelStart(), 1);
  EXPECT_EQ(line_.SelText(), "bcdef");
  // The caret goes from 1 to 2 while the fixed end stays at 6. Were the caret at 6, the selection
  // would grow to "bcdefg" instead.
  host_.Key(Key::kRight, shift_state::kShift);  // the caret is the dragged-to end
  EXPECT_EQ(line_.SelText(), "cdef");
}

TEST_F(TextBoxTest, ARightPressOrAButtonlessMoveLeavesTheCaret) {
  line_.Text("abcdef");
  line_.SelStart(2);
  host_.MoveToWindow(window_, BoundaryX(line_, "abcde"), LineY(line_, 0));
  host_.Press(button::kRight);
  // Moves with only the right button held, which must not select as a left drag does.
  host_.MoveToWindow(window_, BoundaryX(line_, "a"), LineY(line_, 0));
  host_.Release(button::kRight);
  EXPECT_EQ(line_.SelStart(), 2);
  EXPECT_EQ(line_.SelLength(), 0);
}

TEST_F(TextBoxTest, DraggingPastTheBottomScrollsTheSelectionOn) {
  page_.Text(NumberedEntries());
  Drag(TextLeft(page_), LineY(page_, 0), TextLeft(page_) + 50, LineY(page_, 30));
  EXPECT_GT(page_.FirstVisibleLine(), 0);
  // The fixed end of the drag stays at the first character while the view scrolls.
  EXPECT_EQ(page_.SelStart(), 0);
  EXPECT_GT(page_.SelLength(), 100);
}

TEST_F(TextBoxTest, TheNumberedEntriesWrapAndTheCaretScrollsIntoView) {
  page_.Text(NumberedEntries());
  ASSERT_EQ(page_.Text().size(), 692u);
  const int32_t visible = VisibleLines(page_);
  // Fixes the geometry that the rest of the test builds on, so a change of font or box size fails
  // here first.
  ASSERT_EQ(visible, 14);
  ASSERT_GT(page_.LineCount(), visible);
  EXPECT_EQ(page_.FirstVisibleLine(), 0);

  page_.SelStart(692);
  // The view scrolls just far enough to put the last line at the bottom.
  EXPECT_EQ(page_.FirstVisibleLine(), page_.LineCount() - visible);
  page_.SelStart(0);
  EXPECT_EQ(page_.FirstVisibleLine(), 0);

  // Walking the caret through the text scrolls one line at a time, never past the end.
  int32_t previous = 0;
  for (int32_t index = 0; index <= 692; ++index) {
    page_.SelStart(index);
    // The caret only moves forward, one character at a time, so the view may stay or go down one
    // line but may not jump or turn back.
    EXPECT_GE(page_.FirstVisibleLine(), previous);
    EXPECT_LE(page_.FirstVisibleLine(), previous + 1);
    previous = page_.FirstVisibleLine();
  }
  EXPECT_EQ(previous, page_.LineCount() - visible);
  // Moving back to a line in view does not scroll.
  page_.SelStart(680);
  // Position 680 is the start of entry 198, close enough to the end to be in view already.
  EXPECT_EQ(page_.FirstVisibleLine(), previous);
}

TEST_F(TextBoxTest, TheWrappedTextStaysInsideTheBoxAndTheLastLineShowsAtTheBottom) {
  page_.Text(NumberedEntries());
  const PixelRect area = TextArea(page_);
  // With no border, one pixel more on each side is the whole box, its padding included.
  const PixelRect box = {area.left - 1, area.top - 1, area.right + 1, area.bottom + 1};
  // The padding column at the right edge, one pixel wide. A dark pixel in it would mean that a
  // line was wrapped too late.
  const PixelRect rightOfText = {area.right, box.top, box.right, box.bottom};
  auto bandOf = [&](int32_t row) {
    return PixelRect{area.left, area.top + row * kLineHeight, area.right,
                     area.top + (row + 1) * kLineHeight};
  };
  // Page doesn't have the focus here, so it shows no caret that could count as dark.
  EXPECT_EQ(CountPixels(rightOfText, IsDark), 0);
  for (int32_t row = 0; row < VisibleLines(page_); ++row) {
    EXPECT_GT(CountPixels(bandOf(row), IsDark), 0) << row;
  }
  // Kept as a copy so that later renders can't change it before the comparison at the end.
  const PixelBuffer top = host_.Render(window_);
  page_.SelStart(692);
  EXPECT_GT(CountPixels(bandOf(VisibleLines(page_) - 1), IsDark), 0);
  EXPECT_EQ(CountPixels(rightOfText, IsDark), 0);
  // The pictures have to differ, which shows that the scroll reached the screen and not just the
  // line number.
  EXPECT_NE(host_.Render(window_).Pixels(), top.Pixels());
}

TEST_F(TextBoxTest, SelStartClampsIntoTheText) {
  // The two bytes of the accented letter are one character, and the stray byte at the end counts
  // as one of its own: four characters in five bytes.
  line_.Text("a\xC3\xA9z\xFF");  // four characters
  EXPECT_EQ(line_.TextLength(), 4);
  struct Case {
    int32_t written;
    int32_t expected;
  };
  const Case cases[] = {{-5, 0}, {0, 0}, {2, 2}, {4, 4}, {5, 4}, {INT32_MAX, 4}, {INT32_MIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    // Starts each case with a real selection, so the length of 0 expected below shows that writing
    // SelStart drops it, even when the value is clamped.
    line_.SelStart(1);
    line_.SelLength(2);
    line_.SelStart(c.written);
    EXPECT_EQ(line_.SelStart(), c.expected);
    EXPECT_EQ(line_.SelLength(), 0);
  }
  line_.SelStart(1);
  // The length is clamped to what follows the start, 4 - 1 = 3. Adding the two unchecked would
  // overflow.
  line_.SelLength(INT32_MAX);
  EXPECT_EQ(line_.SelLength(), 3);
  EXPECT_EQ(line_.SelText(), "\xC3\xA9z\xFF");
  line_.SelLength(-3);
  EXPECT_EQ(line_.SelLength(), 0);
}

TEST_F(TextBoxTest, WritingShorterTextClampsCaretAndSelection) {
  line_.Text("abcdefgh");
  line_.SelStart(3);
  // Selects 3 to 8. The shorter text ends at 4, so the start stays at 3 and the length shrinks
  // from 5 to 1.
  line_.SelLength(5);
  line_.Text("abcd");
  EXPECT_EQ(line_.SelStart(), 3);
  EXPECT_EQ(line_.SelLength(), 1);
  line_.Text("");
  EXPECT_EQ(line_.SelStart(), 0);
  EXPECT_EQ(line_.SelLength(), 0);
  EXPECT_EQ(line_.SelText(), "");
}

TEST_F(TextBoxTest, ASingleLineBoxScrollsSidewaysToTheCaret) {
  std::string digits;
  for (int i = 0; i < 6; ++i) digits += "0123456789";
  line_.Text(digits);
  line_.SelStart(60);
  const int32_t scrolled = line_.HorizontalOffset();
  EXPECT_GT(scrolled, 0);
  // The text area is 217 - 23 = 194 pixels wide. The caret is one pixel wide, so to be fully
  // visible it stands 193 pixels from the left edge.
  const PixelRect area = TextArea(line_);
  // The caret after the last digit stands on the last column.
  EXPECT_EQ(Font::Default().TextWidth(digits) - scrolled, area.right - area.left - 1);
  line_.SelStart(55);  // still in view
  EXPECT_EQ(line_.HorizontalOffset(), scrolled);
  line_.SelStart(0);
  EXPECT_EQ(line_.HorizontalOffset(), 0);
  // The key goes to Line, which has had the focus since the window opened, and scrolls exactly as
  // far as SelStart did.
  host_.Key(Key::kEnd);
  EXPECT_EQ(line_.HorizontalOffset(), scrolled);
  line_.Text("short");  // nothing left to scroll
  EXPECT_EQ(line_.HorizontalOffset(), 0);
}

TEST_F(TextBoxTest, TextIsDrawnDarkAndTheSelectionHighlighted) {
  // Needed only at the end, where Page shows its selection without the focus.
  page_.Text("abcdef");
  Focus(line_);
  line_.Text("abcdef");
  line_.SelStart(3);
  line_.SelLength(3);
  const PixelRect area = TextArea(line_);
  const auto split = static_cast<int32_t>(BoundaryX(line_, "abc"));
  const auto end = static_cast<int32_t>(BoundaryX(line_, "abcdef"));
  // The rectangles stop a pixel or two short of the boundaries, so neither a boundary column nor
  // the caret falls into a count.
  const PixelRect plain = {area.left, area.top, split - 1, area.top + kLineHeight};
  const PixelRect selected = {split + 1, area.top, end - 1, area.top + kLineHeight};
  const PixelRect beyond = {end + 2, area.top, area.right, area.bottom};
  // Frames hold pixels and not Colour values, so the system colours are converted before they are
  // compared.
  const uint32_t highlight = ColourToPixel(SystemColour(13));
  const uint32_t highlightText = ColourToPixel(SystemColour(14));
  auto isHighlight = [&](uint32_t pixel) { return pixel == highlight; };
  EXPECT_GT(CountPixels(plain, IsDark), 10);
  EXPECT_EQ(CountPixels(plain, isHighlight), 0);
  EXPECT_GT(CountPixels(selected, isHighlight), 20);
  EXPECT_GT(CountPixels(selected, [&](uint32_t pixel) { return pixel == highlightText; }), 5);
  // Behind the text the background has to be plain, so the highlight may not run on to the edge of
  // the box.
  EXPECT_EQ(CountPixels(beyond, [](uint32_t pixel) { return pixel != 0xFFFFFFFFu; }), 0);
  // An unfocused box still shows its selection.
  page_.SelStart(0);
  page_.SelLength(6);
  EXPECT_GT(CountPixels(TextArea(page_), isHighlight), 0);
}

TEST_F(TextBoxTest, OnlyTheFocusedBoxShowsItsCaret) {
  const PixelRect lineArea = TextArea(line_);
  const PixelRect pageArea = TextArea(page_);
  // The column at the start of the text, one pixel wide and one line high, where an empty box puts
  // its caret.
  const PixelRect caret = {lineArea.left, lineArea.top, lineArea.left + 1,
                           lineArea.top + kLineHeight};
  EXPECT_EQ(CountPixels(caret, IsDark), kLineHeight);
  // Both boxes are empty, so dark pixels can only be a caret. The same count over the whole area
  // as in the one column shows that nothing dark lies outside it.
  EXPECT_EQ(CountPixels(lineArea, IsDark), kLineHeight);
  EXPECT_EQ(CountPixels(pageArea, IsDark), 0);
  host_.Key(Key::kTab);
  EXPECT_EQ(CountPixels(lineArea, IsDark), 0);
  EXPECT_EQ(CountPixels(pageArea, IsDark), kLineHeight);
}

TEST_F(TextBoxTest, TheBorderCanBeSwitchedOff) {
  // The whole of Line in window pixels: 300 / 15 = 20, 3300 / 15 = 220 and 585 / 15 = 39.
  const PixelRect outer = {20, 20, 220, 39};
  const uint32_t window = ColourToPixel(SystemColour(5));
  auto isWindow = [&](uint32_t pixel) { return pixel == window; };
  const int32_t whiteWithBorder = CountPixels(outer, isWindow);
  line_.Border(false);
  EXPECT_EQ(line_.BorderTwips(), 0.0f);
  // The pixels the border had covered now show the box's background.
  EXPECT_GT(CountPixels(outer, isWindow), whiteWithBorder);
  line_.BackColor(RGB(255, 0, 0));
  // Without a border the new background fills the whole rectangle, so none of the old colour is
  // left.
  EXPECT_EQ(CountPixels(outer, isWindow), 0);
}

TEST_F(TextBoxTest, SurvivesDegenerateSizesAndText) {
  // In twips: no size, a negative size, less than a pixel, and 3 pixels, which is less than Line's
  // two borders of 2 pixels each. The last two rows hold NaN, infinity and a number near the
  // largest float.
  const float sizes[][2] = {{0, 0},
                            {-300, -300},
                            {1, 1},
                            {45, 45},
                            {std::numeric_limits<float>::quiet_NaN(), 200},
                            {std::numeric_limits<float>::infinity(), 3e38f}};
  // Nothing, a long text with places to wrap, broken UTF-8 mixed with odd line breaks and a
  // control character, and a long run with no place to wrap.
  const std::string texts[] = {"", NumberedEntries(), "\xFF\xC3\r\r\n\x01\t\xF0\x9F",
                               std::string(5000, 'W')};
  for (TextBox* box : {&line_, &page_}) {
    for (const auto& size : sizes) {
      for (const std::string& text : texts) {
        // Set again for each text, because the click further down can move the focus: while Line
        // is being tested, pixel (30, 70) lies in Page.
        Focus(*box);
        box->Width(size[0]);
        box->Height(size[1]);
        box->Text(text);
        box->SelStart(INT32_MAX);
        host_.Key(Key::kUp);
        host_.Key(Key::kBackspace);
        host_.Type("x\r\n");
        host_.Key(Key::kHome, shift_state::kShift);
        ClickAt(30, 70);
        host_.Render(window_);
        // A character takes at least one byte, so the byte count is an upper limit for any
        // position in characters.
        EXPECT_LE(box->SelStart() + box->SelLength(), static_cast<int32_t>(box->Text().size()));
        EXPECT_GE(box->FirstVisibleLine(), 0);
      }
    }
  }
}

TEST_F(TextBoxTest, AZeroSizeMultiLineBoxStillScrollsToEveryCaret) {
  page_.Width(0);
  page_.Height(0);
  page_.Text("ab cd");
  EXPECT_EQ(page_.LineCount(), 4);  // a, "b ", c, d: one line in view at a time
  page_.SelStart(5);
  EXPECT_EQ(page_.FirstVisibleLine(), 3);
  page_.SelStart(2);
  EXPECT_EQ(page_.FirstVisibleLine(), 1);
}

// The wheel scrolls a multi-line box's view three lines a notch and leaves the caret be,
// until the caret moves and brings its line back into view.
TEST_F(TextBoxTest, TheWheelScrollsAMultiLineViewByLinesAndLeavesTheCaret) {
  page_.Text(NumberedEntries());
  const int32_t lastFirst = page_.LineCount() - VisibleLines(page_);
  // Two notches go down six lines. The text has to be longer than that, or the clamping at the end
  // would blur the counts below.
  ASSERT_GT(lastFirst, 6);
  const PixelRect area = TextArea(page_);
  // Copies the pixels of one row of the view, so that rows from different frames can be compared.
  const auto band = [&](const PixelBuffer& frame, int32_t row) {
    std::vector<uint32_t> pixels;
    for (int32_t y = area.top + row * kLineHeight; y < area.top + (row + 1) * kLineHeight; ++y) {
      for (int32_t x = area.left; x < area.right; ++x) pixels.push_back(frame.Pixel(x, y));
    }
    return pixels;
  };
  const PixelBuffer top = host_.Render(window_);
  // Line still has the focus, so the wheel reaches Page because the pointer is over it. Page
  // without the focus also draws no caret that could upset the row comparison.
  host_.MoveToWindow(window_, area.left + 20, area.top + 20);
  host_.Wheel(-1);  // toward the user: down the text
  EXPECT_EQ(page_.FirstVisibleLine(), 3);
  EXPECT_EQ(band(host_.Render(window_), 0), band(top, 3)) << "line 3 now shows at the top";
  // One notch down and one up cancel out: 3 + 3 - 3 = 3.
  host_.Wheel(-1);
  host_.Wheel(1);
  EXPECT_EQ(page_.FirstVisibleLine(), 3);
  host_.Wheel(-1000);
  EXPECT_EQ(page_.FirstVisibleLine(), lastFirst) << "the last line stays at the bottom";
  EXPECT_EQ(page_.SelStart(), 0) << "the caret stayed";
  host_.Wheel(1000);
  EXPECT_EQ(page_.FirstVisibleLine(), 0);

  host_.Wheel(-2);
  Focus(page_);
  host_.Key(Key::kRight);  // the caret moves: its line comes back into view
  EXPECT_EQ(page_.FirstVisibleLine(), 0);
  EXPECT_EQ(page_.SelStart(), 1);
  EXPECT_FALSE(line_.WheelTurned(-1)) << "a single-line box leaves the wheel to its container";
}

// Each box keeps the runs it drew: after every change, a box drawn frame after frame shows
// what a box given all the same changes and drawn once shows.
TEST_F(TextBoxTest, ABoxDrawnAfterEveryChangeShowsWhatABoxDrawnOnceShows) {
  using Change = std::function<void(TextBox&)>;
  // The steps build on one another: each one acts on the text, caret, view and colour that the
  // earlier ones left. The last writes the text already there, so the picture has to stay as it
  // is.
  const struct {
    const char* what;
    Change change;
  } changes[] = {
      {"the numbered entries", [](TextBox& box) { box.Text(NumberedEntries()); }},
      {"the caret further on", [](TextBox& box) { box.SelStart(300); }},
      {"scrolled by the wheel", [](TextBox& box) { box.WheelTurned(-1); }},
      {"a selection", [](TextBox& box) { box.SelLength(9); }},
      {"typed over it", [](TextBox& box) { box.TextInput("x"); }},
      {"another colour", [](TextBox& box) { box.ForeColor(RGB(200, 0, 0)); }},
      {"narrower", [](TextBox& box) { box.Width(box.Width() - 600); }},
      {"a shorter text", [](TextBox& box) { box.Text("2\t1"); }},
      {"the same text", [](TextBox& box) { box.Text("2\t1"); }},
  };
  for (size_t step = 0; step < std::size(changes); ++step) {
    SCOPED_TRACE(changes[step].what);
    for (TextBox* box : {&line_, &page_}) changes[step].change(*box);
    // A new host for each step, so this window has never been drawn and has no earlier runs to
    // reuse.
    HeadlessHost once;
    EditWindow& fresh = once.Open<EditWindow>();
    // Replays every change up to and including this step, then draws once. The window of the
    // fixture got the same changes but was drawn after each of them.
    for (size_t done = 0; done <= step; ++done) {
      for (TextBox* box : {&fresh.Line(), &fresh.Page()}) changes[done].change(*box);
    }
    EXPECT_EQ(host_.Render(window_).Pixels(), once.Render(fresh).Pixels());
  }
}

// At a desktop scale the selection and the caret are the logical layout's, on whole device
// pixels: on the line's top row, where no glyph reaches, each covers exactly the device
// pixels of the logical columns it covers at scale 1.
TEST_F(TextBoxTest, AtAScaleTheSelectionAndTheCaretCoverTheDevicePixelsOfTheirLogicalColumns) {
  const uint32_t highlight = ColourToPixel(SystemColour(13));
  const auto isHighlight = [highlight](uint32_t pixel) { return pixel == highlight; };
  // The order goes with the loop below: the highlight is looked for while the selection exists,
  // and the caret after it is gone.
  const std::function<bool(uint32_t)> kinds[] = {isHighlight, IsDark};
  // The columns of the line box's top text row that show each kind, first with a
  // selection, then with the caret alone.
  const auto columns = [&](const DeviceScale& scale) {
    HeadlessHost env(1920, 1080, scale);
    EditWindow& window = env.Open<EditWindow>();
    TextBox& line = window.Line();
    env.Host().Focus().SetFocus(&line);
    line.Text("Essai10 twipkit");
    line.SelStart(2);
    // Selects "sai10", characters 2 to 7.
    line.SelLength(5);
    std::vector<std::vector<int32_t>> found;
    for (const auto& kind : kinds) {
      const PixelBuffer& frame = testing_support::CheckedFrame(env, window);
      const PixelRect area = TextArea(line);
      // TextArea works in logical pixels, while the frame is in device pixels, so both the row and
      // the columns are converted.
      const int32_t row = scale.ToDevice(area.top);
      std::vector<int32_t> xs;
      for (int32_t x = scale.ToDevice(area.left); x < scale.ToDevice(area.right); ++x) {
        if (kind(frame.Pixel(x, row))) xs.push_back(x);
      }
      found.push_back(xs);
      // Collapses the selection after the first pass, so the second finds the caret alone. After
      // the second pass it changes nothing.
      line.SelLength(0);
    }
    return found;
  };
  const std::vector<std::vector<int32_t>> logical = columns(DeviceScale());
  // Guards against a comparison of empty lists, which would agree at every scale without showing
  // anything.
  ASSERT_GT(logical[0].size(), 10u);
  // At scale 1 the caret is exactly one column wide.
  ASSERT_EQ(logical[1].size(), 1u);
  for (const char* name : {"1.5", "2"}) {
    SCOPED_TRACE(name);
    const DeviceScale scale = DeviceScale::Named(name).value();
    const std::vector<std::vector<int32_t>> device = columns(scale);
    for (size_t kind = 0; kind < logical.size(); ++kind) {
      std::vector<int32_t> expected;
      for (const int32_t x : logical[kind]) {
        // A logical column covers the device pixels from its own converted edge up to that of the
        // next column. At scale 2, column 23 covers 46 and 47. At 1.5 a column is one or two
        // pixels wide, so both edges are converted instead of multiplying a width.
        for (int32_t d = scale.ToDevice(x); d < scale.ToDevice(x + 1); ++d) expected.push_back(d);
      }
      EXPECT_EQ(device[kind], expected) << "kind " << kind;
    }
  }
}

}  // namespace
}  // namespace twipkit
