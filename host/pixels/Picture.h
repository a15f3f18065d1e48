// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "twipkit/Export.h"
#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit {

class TWIPKIT_API PictureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An immutable decoded picture (an icon or a bitmap), cheap to copy: copies share pixels.
// A default-constructed Picture is "no picture".
class TWIPKIT_API Picture {
 public:
  Picture() = default;
  // Inline, like Pixels: a program that only shows pictures decoded when it was built then
  // links none of the decoders below.
  explicit Picture(PixelBuffer pixels)
      : pixels_(std::make_shared<const PixelBuffer>(std::move(pixels))) {}

  // Decode an .ico or .bmp; an icon shows its largest image. Throws PictureError with the
  // reason when the data cannot be read or decoded; never returns a half-made picture.
  static Picture FromFile(const std::string& path);
  static Picture FromBytes(std::span<const uint8_t> bytes);

  bool Empty() const { return !pixels_ || pixels_->Empty(); }
  int32_t Width() const { return pixels_ ? pixels_->Width() : 0; }
  int32_t Height() const { return pixels_ ? pixels_->Height() : 0; }
  // Pixels with alpha (0 where an icon is transparent); an empty buffer for no picture.
  const PixelBuffer& Pixels() const {
    static const PixelBuffer kNoPixels;
    return pixels_ ? *pixels_ : kNoPixels;
  }

  bool operator==(const Picture& other) const { return pixels_ == other.pixels_; }

 private:
  std::shared_ptr<const PixelBuffer> pixels_;
};

// Writes a buffer as a PNG file as output_file::Write does: a file is replaced whole, a
// device or a FIFO written in place; on any failure no cut or temporary file is left and
// PictureError says why.
TWIPKIT_API void SavePng(const PixelBuffer& pixels, const std::string& path);
// Reads any PNG into a buffer; throws PictureError.
TWIPKIT_API PixelBuffer LoadPng(const std::string& path);

}  // namespace twipkit
