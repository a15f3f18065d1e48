// SPDX-License-Identifier: MIT
#include "twipkit/host/record/FrameChecksum.h"

namespace twipkit {

// Mixes in the width, the height and then each pixel as one whole word, so sums do not match a
// byte-wise FNV-1a.
uint64_t FrameChecksum(const PixelBuffer& frame) {
  uint64_t hash = 14695981039346656037ull;
  const auto mix = [&hash](uint64_t word) { hash = (hash ^ word) * 1099511628211ull; };
  mix(static_cast<uint64_t>(frame.Width()));
  mix(static_cast<uint64_t>(frame.Height()));
  for (const uint32_t pixel : frame.Pixels()) mix(pixel);
  return hash;
}

}  // namespace twipkit
