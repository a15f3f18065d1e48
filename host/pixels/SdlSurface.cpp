// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/SdlSurface.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace twipkit {
namespace {

// Copies pixels row by row between a PixelBuffer, whose rows lie back to back, and an SDL surface,
// whose rows start pitch bytes apart. Both directions work on an ARGB8888 surface, where a pixel
// is the same 32-bit word as in the buffer, so plain memcpy will do.
constexpr size_t kBytesPerPixel = sizeof(uint32_t);

// Runs copy with the surface's pixels locked; false when SDL refuses the lock.
template <typename Copy>
bool WithLockedPixels(SDL_Surface& surface, Copy copy) {
  if (SDL_LockSurface(&surface) != 0) return false;
  copy(static_cast<std::byte*>(surface.pixels), static_cast<size_t>(surface.pitch));
  SDL_UnlockSurface(&surface);
  return true;
}

}  // namespace

SdlSurface SdlSurface::FromPixels(const PixelBuffer& pixels) {
  SdlSurface surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.Width(), pixels.Height(), 32,
                                                    SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return surface;
  const auto width = static_cast<size_t>(pixels.Width());
  const bool locked = WithLockedPixels(*surface.Get(), [&](std::byte* rows, size_t pitch) {
    for (int32_t y = 0; y < pixels.Height(); ++y) {
      // The surface steps by pitch and the buffer by width, since SDL may pad a row beyond its
      // width * 4 bytes.
      std::memcpy(rows + static_cast<size_t>(y) * pitch,
                  pixels.Pixels().data() + static_cast<size_t>(y) * width, width * kBytesPerPixel);
    }
  });
  // The conditional builds a new object, so the move must be spelled out: the unique_ptr inside
  // cannot be copied.
  return locked ? std::move(surface) : SdlSurface(nullptr);
}

std::optional<PixelBuffer> SdlSurface::ToPixels() const {
  if (!surface_) return std::nullopt;
  // The conversion yields a separate surface, which argb frees on every return.
  const SdlSurface argb(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return std::nullopt;
  SDL_Surface& source = *argb.Get();
  // A surface a buffer cannot hold whole is refused, not cropped.
  if (!PixelBuffer::CanHold(source.w, source.h)) return std::nullopt;
  // CanHold has passed, so the constructor keeps this size and every row copied below fits.
  PixelBuffer pixels(source.w, source.h, 0);
  const auto width = static_cast<size_t>(source.w);
  const bool locked = WithLockedPixels(source, [&](const std::byte* rows, size_t pitch) {
    for (int32_t y = 0; y < source.h; ++y) {
      std::memcpy(pixels.Pixels().data() + static_cast<size_t>(y) * width,
                  rows + static_cast<size_t>(y) * pitch, width * kBytesPerPixel);
    }
  });
  if (!locked) return std::nullopt;
  return pixels;
}

}  // namespace twipkit
