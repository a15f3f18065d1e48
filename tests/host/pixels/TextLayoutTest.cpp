// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/TextLayout.h"

namespace twipkit {
namespace {

// "1", TAB, "2", TAB, ... "200", TAB: the scrolled text box's content.
std::string NumberedEntries() {
  std::string text;
  for (int i = 1; i <= 200; ++i) text += std::to_string(i) + '\t';
  return text;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  void Lay(std::string_view text, bool multiLine = true, int32_t wrapWidth = 10000) {
    layout_.Update(text, multiLine, wrapWidth);
  }
  // Lines follow each other without gap or overlap and cover the whole text.
  void ExpectContiguousLines() const {
    EXPECT_EQ(layout_.LineAt(0).start, 0);
    for (int32_t line = 0; line < layout_.LineCount(); ++line) {
      const TextLayout::Line& shown = layout_.LineAt(line);
      EXPECT_LE(shown.start, shown.end) << line;
      EXPECT_LE(shown.end, shown.next) << line;
      if (line + 1 < layout_.LineCount()) {
        EXPECT_EQ(layout_.LineAt(line + 1).start, shown.next) << line;
      }
    }
    EXPECT_EQ(layout_.LineAt(layout_.LineCount() - 1).next, layout_.CharCount());
  }
  // Where a line's last glyph ends, blanks after it left out (the text is ASCII).
  int32_t GlyphRight(int32_t line, const std::string& text) const {
    const TextLayout::Line& shown = layout_.LineAt(line);
    int32_t end = shown.end;
    while (end > shown.start && (text[layout_.ByteOffset(end - 1)] == ' ' ||
                                 text[layout_.ByteOffset(end - 1)] == '\t')) {
      --end;
    }
    return end < shown.end ? layout_.CaretX(end) : shown.width;
  }

  const Font& font_ = Font::Default();
  TextLayout layout_{font_};
};

TEST_F(TextLayoutTest, CountsCodePointsAndEveryStrayByteAsOneCharacter) {
  struct Case {
    const char* name;
    std::string bytes;
    int32_t characters;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"ascii", "abc", 3},
      {"two-byte", "a\xC3\xA9z", 3},
      {"three-byte", "\xE2\x82\xAC", 1},
      {"four-byte", "\xF0\x9F\x98\x80!", 2},
      {"lone continuation", "a\x80z", 3},
      {"invalid lead", "\xFF\xFE", 2},
      {"overlong slash", "\xC0\xAF", 2},
      {"overlong three-byte", "\xE0\x80\xAF", 3},
      {"surrogate", "\xED\xA0\x80", 3},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 4},
      {"truncated at end", "ab\xE2\x82", 4},
      {"lead before ascii",
       "\xC3"
       "a",
       2},
      {"nul inside", std::string("a\0b", 3), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lay(c.bytes);
    EXPECT_EQ(layout_.CharCount(), c.characters);
    EXPECT_EQ(layout_.ByteOffset(c.characters), c.bytes.size());
    for (int32_t i = 0; i < c.characters; ++i) {
      EXPECT_LT(layout_.ByteOffset(i), layout_.ByteOffset(i + 1));
      EXPECT_EQ(layout_.IndexAtByte(layout_.ByteOffset(i)), i);
    }
  }
}

TEST_F(TextLayoutTest, IndicesOutsideTheTextAreClamped) {
  Lay("a\xC3\xA9z");
  EXPECT_EQ(layout_.Clamp(-1), 0);
  EXPECT_EQ(layout_.Clamp(INT64_MAX), 3);
  EXPECT_EQ(layout_.ByteOffset(-7), 0u);
  EXPECT_EQ(layout_.ByteOffset(INT32_MAX), 4u);
  EXPECT_EQ(layout_.IndexAtByte(2), 2);  // inside the two-byte character: the next boundary
  EXPECT_EQ(layout_.IndexAtByte(999), 3);
  EXPECT_EQ(layout_.CaretX(INT32_MIN), 0);
  EXPECT_EQ(layout_.CaretX(INT32_MAX), layout_.LineAt(0).width);
}

TEST_F(TextLayoutTest, StepsOverCrLfAsOneBoundary) {
  Lay("ab\r\ncd\nx\r");
  EXPECT_EQ(layout_.NextBoundary(2), 4);
  EXPECT_EQ(layout_.PreviousBoundary(4), 2);
  EXPECT_EQ(layout_.NextBoundary(6), 7);  // a lone LF
  EXPECT_EQ(layout_.NextBoundary(8), 9);  // a CR at the very end
  EXPECT_EQ(layout_.PreviousBoundary(0), 0);
  EXPECT_EQ(layout_.NextBoundary(9), 9);
}

TEST_F(TextLayoutTest, TabsAdvanceToTheNextStop) {
  struct Case {
    const char* text;
    int32_t tab;  // index of the TAB looked at
  };
  const Case cases[] = {{"\t", 0}, {"\t\t", 1}, {"1\t2", 1}, {"200\t", 3}, {"WWWWWWWWWW\tx", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Lay(c.text);
    const int32_t before = layout_.CaretX(c.tab);
    const int32_t after = layout_.CaretX(c.tab + 1);
    EXPECT_EQ(after % TextLayout::kTabStopPixels, 0);
    EXPECT_GT(after, before);
    EXPECT_LE(after - before, TextLayout::kTabStopPixels);
  }
}

TEST_F(TextLayoutTest, LineBreaksEndLinesOnlyInMultiLineText) {
  Lay("ab\r\ncd\nef\rgh\r\n");
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {0, 2}, {4, 6}, {7, 9}, {10, 12}, {14, 14}};
  ASSERT_EQ(layout_.LineCount(), 5);
  for (int32_t line = 0; line < 5; ++line) {
    EXPECT_EQ(layout_.LineAt(line).start, expected[static_cast<size_t>(line)].first);
    EXPECT_EQ(layout_.LineAt(line).end, expected[static_cast<size_t>(line)].second);
  }
  ExpectContiguousLines();
  EXPECT_EQ(layout_.LineOf(3), 0);  // between CR and LF: still the first line's end
  EXPECT_EQ(layout_.LineOf(4), 1);
  EXPECT_EQ(layout_.LineOf(14), 4);

  Lay("ab\r\ncd", false);
  EXPECT_EQ(layout_.LineCount(), 1);
  EXPECT_EQ(layout_.CaretX(4), layout_.CaretX(2));  // the line break takes no room
}

TEST_F(TextLayoutTest, WrapsTheNumberedEntriesAfterTabsAndFillsEachLine) {
  constexpr int32_t kWidth = 180;
  const std::string text = NumberedEntries();
  Lay(text, true, kWidth);
  ASSERT_GT(layout_.LineCount(), 10);
  ExpectContiguousLines();
  for (int32_t line = 0; line + 1 < layout_.LineCount(); ++line) {
    SCOPED_TRACE(line);
    const TextLayout::Line& shown = layout_.LineAt(line);
    ASSERT_GT(shown.end, shown.start);
    EXPECT_EQ(shown.next, shown.end);  // wrapped, not broken
    EXPECT_EQ(text[layout_.ByteOffset(shown.end - 1)], '\t');
    EXPECT_LE(GlyphRight(line, text), kWidth);
    // Greedy: the next line's first number would not have fitted after this line's TAB.
    const int32_t nextStart = layout_.LineStart(line + 1);
    const auto nextTab = static_cast<int32_t>(text.find('\t', layout_.ByteOffset(nextStart)));
    EXPECT_GT(shown.width + layout_.CaretX(nextTab), kWidth);
  }
  EXPECT_EQ(layout_.LineOf(layout_.CharCount()), layout_.LineCount() - 1);
}

TEST_F(TextLayoutTest, AWordLongerThanTheLineBreaksBetweenCharacters) {
  const int32_t width = font_.TextWidth("mmm");
  const std::string text = "ab " + std::string(40, 'm') + " cd";
  Lay(text, true, width);
  ExpectContiguousLines();
  ASSERT_GT(layout_.LineCount(), 10);
  EXPECT_EQ(layout_.LineAt(0).end, 3);  // "ab " wraps before the long word
  for (int32_t line = 0; line < layout_.LineCount(); ++line) {
    const TextLayout::Line& shown = layout_.LineAt(line);
    EXPECT_GT(shown.end, shown.start) << line;
    EXPECT_LE(GlyphRight(line, text), width) << line;
  }
}

TEST_F(TextLayoutTest, NoRoomLeavesOneCharacterALine) {
  for (const int32_t width : {0, -5, INT32_MIN}) {
    SCOPED_TRACE(width);
    Lay("abc de", true, width);
    ExpectContiguousLines();
    EXPECT_EQ(layout_.LineCount(), 5);  // a, b, "c ", d, e
    EXPECT_EQ(layout_.LineAt(2).end, 4);
  }
}

TEST_F(TextLayoutTest, TheCaretOfAWrappedLineEndsBeforeItsBlank) {
  const int32_t width = font_.TextWidth("aaa") + 1;
  Lay("aaa bbb", true, width);
  ASSERT_EQ(layout_.LineCount(), 2);
  EXPECT_EQ(layout_.LineEnd(0), 3);
  EXPECT_EQ(layout_.LineEnd(1), 7);
  EXPECT_EQ(layout_.LineOf(4), 1);
  EXPECT_EQ(layout_.IndexAt(0, 1e9), 3);
  EXPECT_EQ(layout_.IndexAt(1, 1e9), 7);
  EXPECT_EQ(layout_.CaretX(4), 0);
}

TEST_F(TextLayoutTest, PicksTheNearestBoundary) {
  Lay("abc\r\ndef");
  const int32_t b = layout_.CaretX(1);
  const int32_t c = layout_.CaretX(2);
  EXPECT_EQ(layout_.IndexAt(0, b + 1.0), 1);
  EXPECT_EQ(layout_.IndexAt(0, c - 1.0), 2);
  EXPECT_EQ(layout_.IndexAt(0, -100.0), 0);
  EXPECT_EQ(layout_.IndexAt(0, 1e12), 3);
  EXPECT_EQ(layout_.IndexAt(1, 1e12), 8);
  EXPECT_EQ(layout_.IndexAt(-3, 0.0), 0);  // lines clamp too
  EXPECT_EQ(layout_.IndexAt(99, 1e12), 8);
  EXPECT_EQ(layout_.IndexAt(1, std::nan("")), 5);
}

TEST_F(TextLayoutTest, RunsSplitAtTabsAndSelectionEdges) {
  Lay("ab\tcd\x01\xFF");
  std::vector<TextLayout::Run> runs;
  layout_.Runs(0, 1, 4, INT64_MIN, INT64_MAX, runs);
  struct Expected {
    std::string text;
    bool selected;
  };
  const std::vector<Expected> expected = {
      {"a", false}, {"b", true}, {"", true}, {"c", true}, {"d\xEF\xBF\xBD", false}};
  ASSERT_EQ(runs.size(), expected.size());
  int32_t x = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].text, expected[i].text);
    EXPECT_EQ(runs[i].selected, expected[i].selected);
    EXPECT_EQ(runs[i].x, x);
    x = runs[i].x + runs[i].width;
  }
  EXPECT_EQ(x, layout_.LineAt(0).width);
}

TEST_F(TextLayoutTest, RunsLeaveOutWhatLiesOutsideTheWindow) {
  const std::string digits(1000, '8');
  Lay(digits, false);
  const int32_t left = layout_.CaretX(500);
  const int32_t right = layout_.CaretX(510);
  std::vector<TextLayout::Run> runs;
  layout_.Runs(0, 0, 0, INT64_MIN, INT64_MAX, runs);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, digits);
  layout_.Runs(0, 0, 0, left, right, runs);  // into the same vector, which it holds alone
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].x, left);
  EXPECT_EQ(runs[0].text, std::string(10, '8'));
}

// Everything the layout tells about a text: its characters, its lines, every caret position.
void ExpectSameLayout(const TextLayout& laid, const TextLayout& whole) {
  ASSERT_EQ(laid.CharCount(), whole.CharCount());
  ASSERT_EQ(laid.LineCount(), whole.LineCount());
  for (int32_t line = 0; line < whole.LineCount(); ++line) {
    const TextLayout::Line& a = laid.LineAt(line);
    const TextLayout::Line& b = whole.LineAt(line);
    ASSERT_TRUE(a.start == b.start && a.end == b.end && a.next == b.next && a.width == b.width)
        << "line " << line;
  }
  for (int32_t index = 0; index <= whole.CharCount(); ++index) {
    ASSERT_EQ(laid.ByteOffset(index), whole.ByteOffset(index)) << index;
    ASSERT_EQ(laid.CaretX(index), whole.CaretX(index)) << index;
  }
}

size_t CommonPrefix(const std::string& a, const std::string& b) {
  return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                             a.begin());
}

// A layout told how much of the text is unchanged lays only the rest out again: after every
// step it must equal the layout of the whole text, also where the change completes a UTF-8
// sequence, pairs a CR with an LF, lengthens a word wider than the line or rewraps lines.
TEST_F(TextLayoutTest, LayingOutOnlyWhatChangedGivesTheWholeTextsLayout) {
  struct Case {
    const char* name;
    bool multiLine;
    int32_t wrapWidth;
    std::vector<std::string> steps;
  };
  std::vector<std::string> entries = {""};
  for (int i = 1; i <= 120; ++i) entries.push_back(entries.back() + std::to_string(i) + '\t');
  std::vector<std::string> longWord = {""};
  for (int i = 0; i < 60; ++i) longWord.push_back(longWord.back() + (i % 7 == 6 ? " " : "w"));
  std::vector<Case> cases = {
      {"entries, the text box control's width", true, 182, entries},
      {"entries, narrow", true, 40, entries},
      {"entries, one line", false, 182, entries},
      {"a word wider than the line", true, 25, longWord},
      {"CR then LF", true, 182, {"ab", "ab\r", "ab\r\n", "ab\r\ncd", "ab\r\ncd\r"}},
      {"split sequences",
       true,
       30,
       {"x", "x\xC3", "x\xC3\xA9", "x\xC3\xA9\xF0", "x\xC3\xA9\xF0\x9F", "x\xC3\xA9\xF0\x9F\x98",
        "x\xC3\xA9\xF0\x9F\x98\x80 y"}},
  };
  // One character a line: the sequence the replaced "b" completes starts three lines up.
  cases.push_back({"a sequence completed three lines up",
                   true,
                   1,
                   {"aaaa\xF0\x9F\x98"
                    "b",
                    "aaaa\xF0\x9F\x98\x80"}});
  // "i iiii" fills the line and a W cannot follow even on a line of its own with the i's,
  // so the line of "i " ends for a character two lines on; a blank there lets it hang on.
  Lay("i iiii", false);
  cases.push_back({"a line ended by a character two lines on",
                   true,
                   layout_.LineAt(0).width,
                   {"i iiiiWjj", "i iiii jj"}});
  // Random edits anywhere: typing, deleting and replacing, among blanks and line breaks.
  std::mt19937 random(14);
  const std::vector<std::string> pieces = {"a",  "bb",   " ",    "\t",   "\r",
                                           "\n", "\xC3", "\xA9", "word "};
  std::vector<std::string> edits = {""};
  for (int step = 0; step < 400; ++step) {
    std::string text = edits.back();
    const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
    const size_t cut = at == text.size() ? 0 : random() % std::min<size_t>(4, text.size() - at);
    text.replace(at, random() % 3 == 0 ? cut : 0, pieces[random() % pieces.size()]);
    edits.push_back(text);
  }
  cases.push_back({"random edits", true, 45, edits});
  cases.push_back({"random edits on one line", false, 45, edits});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout laid(font_);
    laid.Update(c.steps[0], c.multiLine, c.wrapWidth);
    for (size_t step = 1; step < c.steps.size(); ++step) {
      SCOPED_TRACE(step);
      laid.Update(c.steps[step], c.multiLine, c.wrapWidth,
                  CommonPrefix(c.steps[step - 1], c.steps[step]));
      TextLayout whole(font_);
      whole.Update(c.steps[step], c.multiLine, c.wrapWidth);
      ExpectSameLayout(laid, whole);
      if (HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace twipkit
