// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "twipkit/host/pixels/PixelBuffer.h"

namespace twipkit {

// FNV-1a over a frame's size and pixels: equal frames give equal sums on any machine.
uint64_t FrameChecksum(const PixelBuffer& frame);

}  // namespace twipkit
