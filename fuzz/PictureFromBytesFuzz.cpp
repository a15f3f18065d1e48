// SPDX-License-Identifier: MIT
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "twipkit/host/pixels/Picture.h"

// Any bytes either decode into a whole picture or are refused with PictureError.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const twipkit::Picture picture = twipkit::Picture::FromBytes(std::span(data, size));
    const size_t pixels =
        static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
    if (picture.Empty() || picture.Pixels().Pixels().size() != pixels) std::abort();
  } catch (const twipkit::PictureError&) {
  }
  return 0;
}
