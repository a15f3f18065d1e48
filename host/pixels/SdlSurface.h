// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <optional>

#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit {

// Owns an SDL surface and moves pixels between it and a PixelBuffer (0xAARRGGBB), so every
// caller goes through one careful path: format conversion, locking and row pitch.
class SdlSurface {
 public:
  // Takes ownership; a null surface is allowed and reads as false.
  explicit SdlSurface(SDL_Surface* surface) : surface_(surface) {}

  // A fresh ARGB8888 surface holding a copy of pixels; false when SDL cannot make one.
  static SdlSurface FromPixels(const PixelBuffer& pixels);

  SDL_Surface* Get() const { return surface_.get(); }
  explicit operator bool() const { return surface_ != nullptr; }

  // The surface's pixels, alpha included, whatever its format; nothing when SDL cannot
  // convert or lock it, or when it is larger than a PixelBuffer can hold.
  std::optional<PixelBuffer> ToPixels() const;

 private:
  struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  std::unique_ptr<SDL_Surface, Deleter> surface_;
};

}  // namespace twipkit
