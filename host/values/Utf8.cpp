// SPDX-License-Identifier: MIT
#include "twipkit/host/values/Utf8.h"

#include <algorithm>
#include <array>

namespace twipkit::utf8 {
namespace {

// The lead bytes of valid UTF-8 sequences, with the range the second byte must lie in so
// that overlong forms, surrogates and code points beyond U+10FFFF are rejected.
struct LeadByte {
  unsigned char first;
  unsigned char last;
  size_t length;
  unsigned char secondLow;
  unsigned char secondHigh;
};
constexpr std::array<LeadByte, 8> kLeadBytes = {{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

size_t ValidSequence(std::string_view text, size_t pos, char32_t& code) {
  if (pos >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80u) {
    code = lead;
    return 1;
  }
  const auto* kind = std::find_if(kLeadBytes.begin(), kLeadBytes.end(), [&](const LeadByte& k) {
    return lead >= k.first && lead <= k.last;
  });
  if (kind == kLeadBytes.end() || text.size() - pos < kind->length) return 0;
  const auto second = static_cast<unsigned char>(text[pos + 1]);
  if (second < kind->secondLow || second > kind->secondHigh) return 0;
  code = lead & (0x7Fu >> kind->length);
  for (size_t i = 1; i < kind->length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!IsContinuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3Fu);
  }
  return kind->length;
}

std::string Encode(char32_t code) {
  // What no valid sequence holds is written as the replacement, never as other bytes.
  if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = kReplacement;
  std::string bytes;
  if (code < 0x80) {
    bytes += static_cast<char>(code);
  } else if (code < 0x800) {
    bytes += static_cast<char>(0xC0 | (code >> 6));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    bytes += static_cast<char>(0xE0 | (code >> 12));
    bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    bytes += static_cast<char>(0xF0 | (code >> 18));
    bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    bytes += static_cast<char>(0x80 | (code & 0x3F));
  }
  return bytes;
}

}  // namespace twipkit::utf8
