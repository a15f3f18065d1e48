// SPDX-License-Identifier: MIT
#include "twipkit/host/headless/KeyStroke.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace twipkit {
namespace {

// N must equal the number of entries: a spare slot would hold an empty name, which an empty lookup
// would match.
template <typename Value, size_t N>
using NameTable = std::array<std::pair<std::string_view, Value>, N>;

// Names are in lower case because Parse lowers its input before looking them up.
constexpr NameTable<Key, 14> kKeyNames = {{
    {"backspace", Key::kBackspace},
    {"delete", Key::kDelete},
    {"left", Key::kLeft},
    {"right", Key::kRight},
    {"up", Key::kUp},
    {"down", Key::kDown},
    {"home", Key::kHome},
    {"end", Key::kEnd},
    {"enter", Key::kEnter},
    {"tab", Key::kTab},
    {"pageup", Key::kPageUp},
    {"pagedown", Key::kPageDown},
    {"escape", Key::kEscape},
    {"f4", Key::kF4},
}};

// Letters are keys of their own only with Ctrl held: the editing commands.
constexpr NameTable<Key, 4> kCtrlLetters = {{
    {"a", Key::kA},
    {"c", Key::kC},
    {"x", Key::kX},
    {"v", Key::kV},
}};

constexpr NameTable<int16_t, 3> kModifiers = {{
    {"shift+", shift_state::kShift},
    {"ctrl+", shift_state::kCtrl},
    {"alt+", shift_state::kAlt},
}};

template <typename Value, size_t N>
std::optional<Value> Lookup(const NameTable<Value, N>& table, std::string_view name) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [name](const auto& entry) { return entry.first == name; });
  if (found == table.end()) return std::nullopt;
  return found->second;
}

// The modifier at the front of name, taken off it.
std::optional<int16_t> TakeModifier(std::string_view& name) {
  for (const auto& [prefix, bit] : kModifiers) {
    // Something must follow the prefix, so a bare "ctrl+" is not taken as a modifier and Parse
    // ends up rejecting it.
    if (name.size() > prefix.size() && name.starts_with(prefix)) {
      name.remove_prefix(prefix.size());
      return bit;
    }
  }
  return std::nullopt;
}

}  // namespace

// "Ctrl+A" is lowered to "ctrl+a", loses its prefix to set the Ctrl bit, misses kKeyNames and is
// found as "a" in kCtrlLetters. "alt+a" yields nothing.
std::optional<KeyStroke> KeyStroke::Parse(std::string_view name) {
  // Returned before lowering, so "A" types a capital.
  if (name.size() == 1) return KeyStroke{Key::kOther, 0, std::string(name)};
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A view into lower, which must stay alive and unchanged while rest is used.
  std::string_view rest = lower;
  int16_t shift = 0;
  // Modifiers may come in any order, and a repeated one changes nothing.
  while (const std::optional<int16_t> bit = TakeModifier(rest)) {
    shift = static_cast<int16_t>(shift | *bit);
  }
  std::optional<Key> key = Lookup(kKeyNames, rest);
  if (!key && (shift & shift_state::kCtrl) != 0) key = Lookup(kCtrlLetters, rest);
  if (!key) return std::nullopt;
  return KeyStroke{*key, shift, {}};
}

}  // namespace twipkit
