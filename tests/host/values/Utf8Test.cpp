// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "twipkit/host/values/Utf8.h"

namespace twipkit {
namespace {

using namespace std::string_view_literals;

struct Valid {
  std::string_view bytes;
  char32_t code;
};

// The first and last code point of each length, either side of the surrogates, the
// replacement character and the last code point there is.
constexpr Valid kBoundaries[] = {
    {"\0"sv, 0x0},
    {"\x7F"sv, 0x7F},
    {"\xC2\x80"sv, 0x80},
    {"\xDF\xBF"sv, 0x7FF},
    {"\xE0\xA0\x80"sv, 0x800},
    {"\xED\x9F\xBF"sv, 0xD7FF},
    {"\xEE\x80\x80"sv, 0xE000},
    {"\xEF\xBF\xBD"sv, 0xFFFD},
    {"\xEF\xBF\xBF"sv, 0xFFFF},
    {"\xF0\x90\x80\x80"sv, 0x10000},
    {"\xF4\x8F\xBF\xBF"sv, 0x10FFFF},
};

TEST(Utf8Test, EachBoundaryDecodesToItsCodePointAndEncodesBack) {
  for (const Valid& v : kBoundaries) {
    SCOPED_TRACE(::testing::Message() << "U+" << std::hex << static_cast<uint32_t>(v.code));
    char32_t code = 0xDEAD;
    EXPECT_EQ(utf8::ValidSequence(v.bytes, 0, code), v.bytes.size());
    EXPECT_EQ(code, v.code);
    EXPECT_EQ(utf8::Encode(v.code), v.bytes);
  }
}

// A sequence is read where it starts and no further: what follows it does not count.
TEST(Utf8Test, ASequenceIsReadAtItsPositionAlone) {
  const std::string_view text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"sv;
  struct At {
    size_t pos, length;
    char32_t code;
  };
  for (const At& at :
       {At{0, 1, U'a'}, At{1, 2, 0xE9}, At{3, 3, 0x20AC}, At{6, 4, 0x1F600}, At{10, 1, U'z'}}) {
    SCOPED_TRACE(at.pos);
    char32_t code = 0;
    EXPECT_EQ(utf8::ValidSequence(text, at.pos, code), at.length);
    EXPECT_EQ(code, at.code);
  }
}

TEST(Utf8Test, InvalidAndTruncatedSequencesHaveNoLength) {
  struct Invalid {
    const char* what;
    std::string_view bytes;
    size_t pos;
  };
  const Invalid cases[] = {
      {"lone continuation", "\x80"sv, 0},
      {"last continuation", "\xBF"sv, 0},
      {"the middle of a sequence", "\xC3\xA9"sv, 1},
      {"two-byte overlong lead C0", "\xC0\x80"sv, 0},
      {"two-byte overlong lead C1", "\xC1\xBF"sv, 0},
      {"three-byte overlong", "\xE0\x9F\xBF"sv, 0},
      {"four-byte overlong", "\xF0\x8F\xBF\xBF"sv, 0},
      {"first surrogate", "\xED\xA0\x80"sv, 0},
      {"last surrogate", "\xED\xBF\xBF"sv, 0},
      {"just beyond U+10FFFF", "\xF4\x90\x80\x80"sv, 0},
      {"lead F5", "\xF5\x80\x80\x80"sv, 0},
      {"lead F8", "\xF8\x88\x80\x80\x80"sv, 0},
      {"lead FE", "\xFE"sv, 0},
      {"lead FF", "\xFF"sv, 0},
      {"two-byte cut at the end", "ab\xC3"sv, 2},
      {"three-byte cut at the end", "ab\xE2\x82"sv, 2},
      {"four-byte cut at the end", "ab\xF0\x9F\x98"sv, 2},
      {"second byte not a continuation", "\xC3z"sv, 0},
      {"third byte not a continuation", "\xE2\x82z"sv, 0},
      {"fourth byte not a continuation", "\xF0\x9F\x98z"sv, 0},
      {"a new lead in place of the last byte", "\xF0\x9F\x98\xC3\xA9"sv, 0},
      {"a position at the end", "ab"sv, 2},
      {"a position past the end", "ab"sv, 7},
      {"any position of nothing", ""sv, 0},
  };
  for (const Invalid& c : cases) {
    SCOPED_TRACE(c.what);
    char32_t code = 0;
    EXPECT_EQ(utf8::ValidSequence(c.bytes, c.pos, code), 0u);
  }
}

// A code point no valid sequence holds is written as the replacement character, never as
// the bytes of another one.
TEST(Utf8Test, WhatNoSequenceHoldsEncodesAsTheReplacement) {
  const std::string replacement = utf8::Encode(utf8::kReplacement);
  for (const char32_t code : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000},
                              char32_t{0x410000}, char32_t{0xFFFFFFFF}}) {
    SCOPED_TRACE(static_cast<uint32_t>(code));
    EXPECT_EQ(utf8::Encode(code), replacement);
  }
}

// Every character, that is every code point but the surrogates, survives encoding and
// decoding, and its encoding is as short as it can be.
TEST(Utf8Test, EveryCharacterRoundTrips) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string bytes = utf8::Encode(c);
    const size_t shortest = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    char32_t code = 0;
    if (bytes.size() != shortest || utf8::ValidSequence(bytes, 0, code) != shortest || code != c) {
      ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(c);
      return;
    }
  }
}

}  // namespace
}  // namespace twipkit
