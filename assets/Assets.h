#pragma once
#include <cstdint>
#include <span>

// The stored pictures, byte for byte as their .ico and .bmp files hold them.
namespace twipkit::assets {
std::span<const uint8_t> ThumbVerticalIcon();
std::span<const uint8_t> ThumbHorizontalIcon();
std::span<const uint8_t> GripIcon();
std::span<const uint8_t> PlainHorizontalThumbIcon();
std::span<const uint8_t> FaceBitmap();
}  // namespace twipkit::assets
