// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/TextRun.h"

namespace twipkit {

void TextRun::Text(std::string_view utf8) {
  if (text_ == utf8) return;
  *this = TextRun(utf8);
}

}  // namespace twipkit
