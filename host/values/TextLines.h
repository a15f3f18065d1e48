// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace twipkit {

// Splits text at line breaks (CR LF, LF or CR); an empty text is one empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace twipkit
