// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <span>

#include "twipkit/host/pixels/Picture.h"

namespace twipkit::assets {

// The stored pictures, byte for byte as their .ico and .bmp files hold them.
std::span<const uint8_t> ThumbVerticalIcon();
std::span<const uint8_t> ThumbHorizontalIcon();
std::span<const uint8_t> GripIcon();
std::span<const uint8_t> PlainHorizontalThumbIcon();
std::span<const uint8_t> FaceBitmap();

// The same pictures as Picture::FromBytes decodes them, decoded when the library is built:
// the controls that show them need no image decoder when they run.
const Picture& ThumbVerticalPicture();
const Picture& ThumbHorizontalPicture();
const Picture& GripPicture();
const Picture& PlainHorizontalThumbPicture();
const Picture& FacePicture();

}  // namespace twipkit::assets
