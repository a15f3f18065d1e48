// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "twipkit/Export.h"
#include "twipkit/host/values/Keys.h"

namespace twipkit {

// A key as a person names it: "down", "alt+down", "shift+tab", "pageup", "f4", "ctrl+a",
// with modifiers shift, ctrl and alt before a plus. A single character other than a
// modifier stands for the text it types ("e", "7"), as typed characters arrive as text.
struct TWIPKIT_API KeyStroke {
  Key key = Key::kOther;
  int16_t shift = 0;
  std::string text;  // typed instead of pressed when not empty

  // Nothing for a name it does not know.
  static std::optional<KeyStroke> Parse(std::string_view name);
};

}  // namespace twipkit
