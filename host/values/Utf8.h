// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "twipkit/Export.h"

// UTF-8 as text boxes and fonts read it: strict, so that no input breaks an index.
namespace twipkit::utf8 {

// What a byte that does not start a valid sequence stands for.
inline constexpr char32_t kReplacement = 0xFFFD;

// Length of the valid sequence at pos (its code point in code), or 0 when there is none, pos
// at or past the end included: overlong forms, surrogates and code points beyond U+10FFFF
// are not valid.
TWIPKIT_API size_t ValidSequence(std::string_view text, size_t pos, char32_t& code);
// The bytes of code; a surrogate or a code point beyond U+10FFFF gives kReplacement's.
TWIPKIT_API std::string Encode(char32_t code);

}  // namespace twipkit::utf8
