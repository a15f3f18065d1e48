// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "twipkit/Export.h"

namespace twipkit {

// Splits text at line breaks (CR LF, LF or CR); an empty text is one empty line.
TWIPKIT_API std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace twipkit
