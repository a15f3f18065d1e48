// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace twipkit::fuzz {

// Reads a fuzzer's input as a stream of choices; past its end every read gives 0, so any
// input, however short, is a whole run.
class FuzzBytes {
 public:
  FuzzBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return position_ >= size_; }
  uint8_t Next() { return Empty() ? 0 : data_[position_++]; }
  int32_t NextSigned16() {
    const auto high = static_cast<uint16_t>(Next() << 8);
    return static_cast<int16_t>(high | Next());
  }
  int32_t NextSigned32() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = (value << 8) | Next();
    return static_cast<int32_t>(value);
  }
  // Up to 255 raw bytes, any of them: text need not be valid UTF-8.
  std::string NextText() {
    std::string text;
    for (uint8_t length = Next(); length > 0 && !Empty(); --length) {
      text.push_back(static_cast<char>(Next()));
    }
    return text;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

}  // namespace twipkit::fuzz
