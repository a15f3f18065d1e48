// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace twipkit::fuzz {

// A fuzz input's bytes, as a file holds them; none when it cannot be read.
inline std::optional<std::vector<uint8_t>> ReadFuzzInput(const std::filesystem::path& path) {
  // A folder opens as a stream that reads as empty.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return data;
}

}  // namespace twipkit::fuzz
