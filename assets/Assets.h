// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/Picture.h"

namespace twipkit::assets {

// The stored pictures, byte for byte as their .ico and .bmp files hold them.
TWIPKIT_API std::span<const uint8_t> ThumbVerticalIcon();
TWIPKIT_API std::span<const uint8_t> ThumbHorizontalIcon();
TWIPKIT_API std::span<const uint8_t> GripIcon();
TWIPKIT_API std::span<const uint8_t> PlainHorizontalThumbIcon();
TWIPKIT_API std::span<const uint8_t> FaceBitmap();

// The same pictures as Picture::FromBytes decodes them, decoded when the library is built:
// the controls that show them need no image decoder when they run.
TWIPKIT_API const Picture& ThumbVerticalPicture();
TWIPKIT_API const Picture& ThumbHorizontalPicture();
TWIPKIT_API const Picture& GripPicture();
TWIPKIT_API const Picture& PlainHorizontalThumbPicture();
TWIPKIT_API const Picture& FacePicture();

}  // namespace twipkit::assets
