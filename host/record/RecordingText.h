// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How a recording writes numbers and text on its lines, and reads them back exactly.
namespace twipkit::recording_text {

void AppendInt(std::string& out, int64_t value);
// The shortest decimal that reads back as the same float.
void AppendFloat(std::string& out, float value);
// Text with backslash, line ends and carriage returns escaped, so it stays on its line.
void AppendEscaped(std::string& out, std::string_view text);

// The space-separated fields of a line.
std::vector<std::string_view> Fields(std::string_view line);
// Each throws std::invalid_argument naming the field when it is not one.
int64_t ReadInt(std::string_view field, int64_t lowest, int64_t highest);
float ReadFloat(std::string_view field);
uint64_t ReadHex(std::string_view field);
std::string ReadEscaped(std::string_view field);

}  // namespace twipkit::recording_text
