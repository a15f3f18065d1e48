// SPDX-License-Identifier: MIT
#include "twipkit/tests/support/DamagedFrame.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace twipkit::testing_support {

// Backs the rendering checks by drawing a window twice, from its damage and then whole, and
// wording the first mismatch in row order. A full match ends early with nothing, and CheckedFrame
// turns a mismatch into a non-fatal test failure.
std::optional<std::string> DamagedFrameDiffers(HeadlessHost& env, Window& window) {
  const PixelBuffer& damaged = env.Render(window);
  const PixelBuffer whole = env.RenderWhole(window);
  if (damaged.Pixels() == whole.Pixels()) return std::nullopt;
  // Sizes must agree before the loops below, which read both buffers at coordinates bounded by the
  // whole one.
  if (damaged.Width() != whole.Width() || damaged.Height() != whole.Height()) {
    return "frame " + std::to_string(damaged.Width()) + "x" + std::to_string(damaged.Height()) +
           ", the window composed afresh " + std::to_string(whole.Width()) + "x" +
           std::to_string(whole.Height());
  }
  for (int32_t y = 0; y < whole.Height(); ++y) {
    for (int32_t x = 0; x < whole.Width(); ++x) {
      if (damaged.Pixel(x, y) == whole.Pixel(x, y)) continue;
      return "frame pixel " + std::to_string(x) + "," + std::to_string(y) +
             " differs from the whole window composed afresh";
    }
  }
  return std::nullopt;
}

const PixelBuffer& CheckedFrame(HeadlessHost& env, Window& window) {
  const std::optional<std::string> differs = DamagedFrameDiffers(env, window);
  // The message is evaluated only on failure, so an empty optional is not dereferenced.
  EXPECT_FALSE(differs) << *differs;
  return window.Frame();
}

}  // namespace twipkit::testing_support
