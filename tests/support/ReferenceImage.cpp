// SPDX-License-Identifier: MIT
#include "twipkit/tests/support/ReferenceImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "twipkit/host/pixels/Picture.h"

namespace twipkit::testing_support {
namespace {

// Antialiased text may differ by a few levels between font builds; layout or painting
// changes move whole shapes.
constexpr int32_t kChannelTolerance = 24;
// The largest share of differing pixels that still passes: in a 600 x 400 image, 24 pixels pass
// and 25 fail.
constexpr double kDifferingShare = 0.0001;

// Takes the largest difference among the three low bytes and ignores the top one: 0xFF102030
// against 0xFF10203A gives 10. The bytes are made signed first so that the subtraction cannot
// wrap.
int32_t ChannelDistance(uint32_t a, uint32_t b) {
  int32_t largest = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const auto ca = static_cast<int32_t>((a >> shift) & 0xFFu);
    const auto cb = static_cast<int32_t>((b >> shift) & 0xFFu);
    largest = std::max(largest, std::abs(ca - cb));
  }
  return largest;
}

}  // namespace

void ExpectMatchesReference(const PixelBuffer& rendered, const std::string& name,
                            const std::string& referenceDir) {
  const std::string reference = referenceDir + "/" + name + ".png";
  const std::string actualPath = name + ".actual.png";
  // Saving comes before loading, so an update run compares the rendering with the file it has just
  // written.
  if (std::getenv("TWIPKIT_UPDATE_REFERENCES") != nullptr) SavePng(rendered, reference);
  const PixelBuffer expected = LoadPng(reference);
  // A size mismatch returns here, before the loop reads the reference at the rendering's
  // coordinates and before either picture is written.
  ASSERT_EQ(expected.Width(), rendered.Width());
  ASSERT_EQ(expected.Height(), rendered.Height());
  PixelBuffer diff(rendered.Width(), rendered.Height());
  int64_t differing = 0;
  for (int32_t y = 0; y < rendered.Height(); ++y) {
    for (int32_t x = 0; x < rendered.Width(); ++x) {
      const uint32_t pixel = rendered.Pixel(x, y);
      const bool differs = ChannelDistance(pixel, expected.Pixel(x, y)) > kChannelTolerance;
      differing += differs ? 1 : 0;
      diff.SetPixel(
          x, y,
          differs ? 0xFFFF0000u : BlendPixel(0xFFFFFFFFu, (pixel & 0x00FFFFFFu) | 0x40000000u));
    }
  }
  // Widening the width first keeps the pixel count from overflowing 32 bits.
  const double share = static_cast<double>(differing) /
                       static_cast<double>(int64_t{rendered.Width()} * rendered.Height());
  // Tests the same limit as the expectation below, so a failure over the limit has its pictures
  // saved before the message points to them.
  if (share > kDifferingShare) {
    SavePng(rendered, actualPath);
    SavePng(diff, name + ".diff.png");
  }
  EXPECT_LE(share, kDifferingShare)
      << differing << " pixels differ from " << reference << "; see "
      << std::filesystem::absolute(actualPath) << " and the .diff.png beside it";
}

}  // namespace twipkit::testing_support
