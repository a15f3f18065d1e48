// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "twipkit/host/sdl/X11Title.h"

namespace twipkit {
namespace {

using namespace std::string_literals;
using x11_title::TextProperty;

// Checks the two forms in which a window's caption reaches X11, each from a table of captions.
// WmName gives a property type with its bytes: plain Latin-1 where the whole caption allows it,
// otherwise compound text that switches to UTF-8 for the characters that need it. NetWmName gives
// UTF-8 throughout. Both end at the first NUL and put the replacement character in place of
// malformed bytes.
const std::string kEmDash = "\xE2\x80\x94";
const std::string kEuro = "\xE2\x82\xAC";
// U+FFFD in UTF-8. It lies beyond Latin-1 itself, so a single replaced byte is enough to turn a
// WmName from STRING into COMPOUND_TEXT.
const std::string kReplacement = "\xEF\xBF\xBD";
// Compound text's way into UTF-8 and back out.
const std::string kUtf8 = "\x1B%G";
const std::string kLatin1 = "\x1B%@";

// A segment is closed even where the title ends in it. With the escape byte replaced, the "%@"
// that followed it is left as ordinary text.
TEST(X11TitleTest, WmNameIsLatin1WhereItCanBeAndCompoundTextWithUtf8SegmentsElsewhere) {
  struct Case {
    const char* what;
    std::string caption;
    TextProperty expected;
  } cases[] = {
      {"ASCII", "twipkit gallery", {"STRING", "twipkit gallery"}},
      {"empty", "", {"STRING", ""}},
      {"Latin-1 in one byte a character",
       "caf\xC3\xA9 \xC2\xA0\xC3\xBF",
       {"STRING", "caf\xE9 \xA0\xFF"}},
      {"tab and newline", "a\tb\nc", {"STRING", "a\tb\nc"}},
      {"a dash beyond Latin-1",
       "twipkit demonstration " + kEmDash + " by the twipkit authors",
       {"COMPOUND_TEXT",
        "twipkit demonstration " + kUtf8 + kEmDash + kLatin1 + " by the twipkit authors"}},
      {"characters beyond Latin-1 side by side share a segment",
       "a" + kEmDash + kEuro + "b",
       {"COMPOUND_TEXT", "a" + kUtf8 + kEmDash + kEuro + kLatin1 + "b"}},
      {"Latin-1 between segments stays in one byte",
       kEuro + "\xC3\xA9" + kEuro,
       {"COMPOUND_TEXT", kUtf8 + kEuro + kLatin1 + "\xE9" + kUtf8 + kEuro + kLatin1}},
      {"a four-byte character at the end",
       "x\xF0\x9F\x99\x82",
       {"COMPOUND_TEXT", "x" + kUtf8 + "\xF0\x9F\x99\x82" + kLatin1}},
      {"an escape would end a segment: it is replaced",
       "a\x1B%@b",
       {"COMPOUND_TEXT", "a" + kUtf8 + kReplacement + kLatin1 + "%@b"}},
      {"C0 and C1 controls are replaced",
       "a\x07\xC2\x85",
       {"COMPOUND_TEXT", "a" + kUtf8 + kReplacement + kReplacement + kLatin1}},
      {"a byte that starts nothing is replaced",
       "a\xFF"
       "b",
       {"COMPOUND_TEXT", "a" + kUtf8 + kReplacement + kLatin1 + "b"}},
      {"a sequence cut short is replaced byte by byte",
       "a\xE2\x80",
       {"COMPOUND_TEXT", "a" + kUtf8 + kReplacement + kReplacement + kLatin1}},
      {"the title ends at a NUL, as SDL's does", "ab\0cd"s, {"STRING", "ab"}},
  };
  for (const auto& c : cases) {
    // The captions with a NUL inside are built with the s suffix, which keeps the bytes after it;
    // from a bare literal the string would already stop there and the case would test nothing.
    EXPECT_EQ(x11_title::WmName(c.caption), c.expected) << c.what;
  }
}

// Unlike WmName this keeps control characters. Malformed input costs one replacement for each
// byte, not for each sequence: the three bytes of an encoded surrogate become three.
TEST(X11TitleTest, NetWmNameIsTheCaptionAsValidUtf8UpToItsFirstNul) {
  struct Case {
    const char* what;
    std::string caption;
    std::string expected;
  } cases[] = {
      {"valid UTF-8 as it is", "twipkit " + kEmDash + " caf\xC3\xA9 \xF0\x9F\x99\x82",
       "twipkit " + kEmDash + " caf\xC3\xA9 \xF0\x9F\x99\x82"},
      {"controls as they are", "a\tb\x1B", "a\tb\x1B"},
      {"a byte that starts nothing",
       "a\xFF"
       "b",
       "a" + kReplacement + "b"},
      {"an overlong form", "\xC0\xAF", kReplacement + kReplacement},
      {"a surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
      {"a NUL", "ab\0"s + kEmDash, "ab"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(x11_title::NetWmName(c.caption), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace twipkit
