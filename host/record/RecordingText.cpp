// SPDX-License-Identifier: MIT
#include "twipkit/host/record/RecordingText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace twipkit::recording_text {
namespace {

// What a field is shown as in a message: printable and short.
std::string Shown(std::string_view field) {
  constexpr size_t kLongest = 24;
  std::string shown;
  // substr stops at the end of a shorter field, so no length check is needed here.
  for (const char c : field.substr(0, kLongest)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte < 0x20 || byte >= 0x7F ? '?' : c;
  }
  if (field.size() > kLongest) shown += "...";
  return "'" + shown + "'";
}

[[noreturn]] void NotA(std::string_view what, std::string_view field) {
  throw std::invalid_argument(Shown(field) + " is not " + std::string(what));
}

}  // namespace

void AppendInt(std::string& out, int64_t value) {
  // The longest int64_t, its minimum, takes 20 characters with the sign, so to_chars cannot run
  // out of room.
  std::array<char, 24> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  out.append(digits.data(), result.ptr);
}

void AppendFloat(std::string& out, float value) {
  // Most positions are whole twips (15 a pixel): written as integers they take a fifth of
  // the time and read back the same.
  constexpr float kExactIntegers = 16'777'216.0f;
  // Negative zero equals 0 and would pass as a whole number, but the integer cast would drop its
  // sign.
  const bool negativeZero = value == 0.0f && std::signbit(value);
  if (std::abs(value) < kExactIntegers && value == std::trunc(value) && !negativeZero) {
    AppendInt(out, static_cast<int64_t>(value));
    return;
  }
  std::array<char, 32> digits{};
  const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  out.append(digits.data(), result.ptr);
}

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  // The test is <= so that a line ending in a space still yields its last, empty field: "a b "
  // gives "a", "b" and "". Two spaces in a row likewise give an empty field between them, and an
  // empty line gives one empty field.
  while (start <= line.size()) {
    const size_t space = line.find(' ', start);
    const size_t end = space == std::string_view::npos ? line.size() : space;
    fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

int64_t ReadInt(std::string_view field, int64_t lowest, int64_t highest) {
  int64_t value = 0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  // from_chars stops at the first character that does not fit, so the end is checked as well:
  // "12x" is refused rather than read as 12. A value too large for int64_t is reported in ec and
  // refused here too.
  if (field.empty() || result.ec != std::errc() || result.ptr != end) NotA("a whole number", field);
  if (value < lowest || value > highest) {
    throw std::invalid_argument(Shown(field) + " is outside " + std::to_string(lowest) + " to " +
                                std::to_string(highest));
  }
  return value;
}

float ReadFloat(std::string_view field) {
  float value = 0.0f;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value);
  // from_chars accepts "inf" and "nan", hence the separate test for a finite value.
  if (field.empty() || result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) {
    NotA("a finite number", field);
  }
  return value;
}

uint64_t ReadHex(std::string_view field) {
  uint64_t value = 0;
  const char* end = field.data() + field.size();
  const auto result = std::from_chars(field.data(), end, value, 16);
  // The exact length makes leading zeros compulsory, so a checksum that lost digits is refused
  // instead of being read as a smaller number.
  if (field.size() != 16 || result.ec != std::errc() || result.ptr != end) {
    NotA("a checksum of 16 hexadecimal digits", field);
  }
  return value;
}

std::string ReadEscaped(std::string_view field) {
  std::string text;
  for (size_t i = 0; i < field.size(); ++i) {
    if (field[i] != '\\') {
      text += field[i];
      continue;
    }
    // A backslash at the very end has nothing after it; the '\0' stands in for the missing
    // character and falls through to the error.
    const char next = i + 1 < field.size() ? field[++i] : '\0';
    switch (next) {
      case '\\':
        text += '\\';
        break;
      case 'n':
        text += '\n';
        break;
      case 'r':
        text += '\r';
        break;
      default:
        NotA("text with known escapes (\\\\, \\n, \\r)", field);
    }
  }
  return text;
}

}  // namespace twipkit::recording_text
