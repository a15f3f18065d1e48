// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "twipkit/assets/Assets.h"

// The embedded pictures are read here with a reader of their own, independent of the
// host's loaders, so a broken file is caught even if a loader happens to tolerate it.
namespace {

using Bytes = std::span<const uint8_t>;

// Little-endian field; nullopt when it runs past the end, so a truncated file fails the
// test instead of reading out of bounds.
std::optional<uint32_t> Field(Bytes bytes, size_t offset, size_t width) {
  if (offset > bytes.size() || width > bytes.size() - offset) return std::nullopt;
  uint32_t value = 0;
  for (size_t i = width; i-- > 0;) value = (value << 8) | bytes[offset + i];
  return value;
}

constexpr size_t kIconDirectorySize = 6;
constexpr size_t kIconEntrySize = 16;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kBiRgb = 0;
constexpr std::array<uint8_t, 3> kBlack{0, 0, 0};
constexpr std::array<uint8_t, 3> kWhite{255, 255, 255};

size_t RowStride(uint32_t width, uint32_t bitsPerPixel) {
  return (size_t{width} * bitsPerPixel + 31) / 32 * 4;
}

struct IconEntry {
  uint32_t width;
  uint32_t height;
  uint32_t colourCount;
  uint32_t bitCount;
  uint32_t size;
  uint32_t offset;
};

std::optional<std::vector<IconEntry>> ReadIconDirectory(Bytes file) {
  const auto reserved = Field(file, 0, 2);
  const auto type = Field(file, 2, 2);
  const auto count = Field(file, 4, 2);
  if (reserved != 0u || type != 1u || !count) return std::nullopt;
  std::vector<IconEntry> entries;
  for (size_t i = 0; i < *count; ++i) {
    const size_t at = kIconDirectorySize + i * kIconEntrySize;
    const auto width = Field(file, at, 1), height = Field(file, at + 1, 1);
    const auto colours = Field(file, at + 2, 1), bits = Field(file, at + 6, 2);
    const auto size = Field(file, at + 8, 4), offset = Field(file, at + 12, 4);
    if (!width || !height || !colours || !bits || !size || !offset) return std::nullopt;
    // A zero byte in the directory stands for 256.
    entries.push_back({*width ? *width : 256, *height ? *height : 256, *colours ? *colours : 256,
                       *bits, *size, *offset});
  }
  return entries;
}

// A 4-bit icon image: colour rows, then the 1-bit AND mask (1 = transparent), both stored
// bottom row first.
struct IconImage {
  uint32_t side;
  std::array<std::array<uint8_t, 3>, 16> palette;  // red, green, blue
  Bytes colourRows;
  Bytes maskRows;

  uint8_t ColourIndex(uint32_t x, uint32_t y) const {
    const uint8_t pair = colourRows[(side - 1 - y) * RowStride(side, 4) + x / 2];
    return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
  }
  bool Transparent(uint32_t x, uint32_t y) const {
    const uint8_t bits = maskRows[(side - 1 - y) * RowStride(side, 1) + x / 8];
    return (bits >> (7 - x % 8)) & 1;
  }
  std::array<uint8_t, 3> Colour(uint32_t x, uint32_t y) const { return palette[ColourIndex(x, y)]; }
};

std::optional<IconImage> ReadIconImage(Bytes file, const IconEntry& entry) {
  if (entry.offset > file.size() || entry.size > file.size() - entry.offset) return std::nullopt;
  const Bytes image = file.subspan(entry.offset, entry.size);
  const auto headerSize = Field(image, 0, 4), width = Field(image, 4, 4);
  const auto height = Field(image, 8, 4), planes = Field(image, 12, 2);
  const auto bits = Field(image, 14, 2), compression = Field(image, 16, 4);
  const auto coloursUsed = Field(image, 32, 4);
  // The image's height counts the colour rows and the mask rows together.
  if (headerSize != kInfoHeaderSize || width != entry.width || height != 2 * entry.height ||
      entry.width != entry.height || planes != 1u || bits != 4u || compression != kBiRgb ||
      !(coloursUsed == 0u || coloursUsed == 16u)) {
    return std::nullopt;
  }
  IconImage decoded{entry.width, {}, {}, {}};
  const size_t paletteSize = decoded.palette.size() * 4;
  const size_t colourSize = RowStride(decoded.side, 4) * decoded.side;
  const size_t maskSize = RowStride(decoded.side, 1) * decoded.side;
  if (kInfoHeaderSize + paletteSize + colourSize + maskSize > image.size()) return std::nullopt;
  for (size_t i = 0; i < decoded.palette.size(); ++i) {
    const Bytes quad = image.subspan(kInfoHeaderSize + i * 4, 4);  // blue, green, red, 0
    decoded.palette[i] = {quad[2], quad[1], quad[0]};
  }
  decoded.colourRows = image.subspan(kInfoHeaderSize + paletteSize, colourSize);
  decoded.maskRows = image.subspan(kInfoHeaderSize + paletteSize + colourSize, maskSize);
  return decoded;
}

std::vector<IconImage> ReadAllIconImages(Bytes file) {
  std::vector<IconImage> images;
  const auto entries = ReadIconDirectory(file);
  if (!entries) {
    ADD_FAILURE() << "unreadable icon directory";
    return images;
  }
  for (const IconEntry& entry : *entries) {
    const auto image = ReadIconImage(file, entry);
    if (!image) {
      ADD_FAILURE() << "unreadable " << entry.width << " x " << entry.height << " image";
      return {};
    }
    images.push_back(*image);
  }
  return images;
}

struct IconCase {
  const char* name;
  Bytes (*bytes)();
  std::vector<uint32_t> sides;  // in directory order
};

void PrintTo(const IconCase& icon, std::ostream* out) { *out << icon.name; }

class IconAssetTest : public testing::TestWithParam<IconCase> {};

TEST_P(IconAssetTest, DirectoryListsSixteenColourImagesLargestFirst) {
  const auto entries = ReadIconDirectory(GetParam().bytes());
  ASSERT_TRUE(entries.has_value());
  ASSERT_EQ(entries->size(), GetParam().sides.size());
  for (size_t i = 0; i < entries->size(); ++i) {
    SCOPED_TRACE(i);
    const IconEntry& entry = (*entries)[i];
    EXPECT_EQ(entry.width, GetParam().sides[i]);
    EXPECT_EQ(entry.height, GetParam().sides[i]);
    EXPECT_TRUE(entry.bitCount == 4 || entry.colourCount == 16);
    EXPECT_TRUE(ReadIconImage(GetParam().bytes(), entry).has_value());
  }
}

// Transparent corners show the mask is drawn around a shape rather than left opaque, and
// black under the mask keeps the background unchanged where the image is XOR-ed on.
TEST_P(IconAssetTest, ImagesAreOpaqueShapesOnATransparentBackground) {
  for (const IconImage& image : ReadAllIconImages(GetParam().bytes())) {
    SCOPED_TRACE(image.side);
    const uint32_t last = image.side - 1;
    EXPECT_TRUE(image.Transparent(0, 0) && image.Transparent(last, 0) &&
                image.Transparent(0, last) && image.Transparent(last, last));
    size_t opaque = 0;
    for (uint32_t y = 0; y < image.side; ++y) {
      for (uint32_t x = 0; x < image.side; ++x) {
        if (!image.Transparent(x, y)) {
          ++opaque;
        } else if (image.Colour(x, y) != kBlack) {
          ADD_FAILURE() << "transparent pixel (" << x << ", " << y << ") is not black";
        }
      }
    }
    EXPECT_GT(opaque, image.side * image.side / 8);
  }
}

INSTANTIATE_TEST_SUITE_P(
    StoredIcons, IconAssetTest,
    testing::Values(IconCase{"ThumbVertical", twipkit::assets::ThumbVerticalIcon, {32, 16}},
                    IconCase{"ThumbHorizontal", twipkit::assets::ThumbHorizontalIcon, {32, 16}},
                    IconCase{"Grip", twipkit::assets::GripIcon, {32, 16}},
                    IconCase{
                        "PlainHorizontalThumb", twipkit::assets::PlainHorizontalThumbIcon, {32}}),
    [](const testing::TestParamInfo<IconCase>& param) { return std::string(param.param.name); });

bool AnyOpaqueInRow(const IconImage& image, uint32_t y) {
  for (uint32_t x = 0; x < image.side; ++x) {
    if (!image.Transparent(x, y)) return true;
  }
  return false;
}

bool AnyOpaqueInColumn(const IconImage& image, uint32_t x) {
  for (uint32_t y = 0; y < image.side; ++y) {
    if (!image.Transparent(x, y)) return true;
  }
  return false;
}

// The cable runs off the picture's edge: the top for the upright mouse, the left for the
// lying one. Swapped pictures would show a bar's thumb turned the wrong way.
TEST(ThumbIconTest, CableLeavesThroughTheEdgeThatMatchesTheBar) {
  for (const IconImage& image : ReadAllIconImages(twipkit::assets::ThumbVerticalIcon())) {
    SCOPED_TRACE(image.side);
    EXPECT_TRUE(AnyOpaqueInRow(image, 0));
    EXPECT_FALSE(AnyOpaqueInColumn(image, 0));
  }
  for (const IconImage& image : ReadAllIconImages(twipkit::assets::ThumbHorizontalIcon())) {
    SCOPED_TRACE(image.side);
    EXPECT_TRUE(AnyOpaqueInColumn(image, 0));
    EXPECT_FALSE(AnyOpaqueInRow(image, 0));
  }
}

// Black with a white outline reads on any track colour: every black pixel must be
// surrounded by black or white, never by the background.
TEST(GripIconTest, BlackShapeIsFullyOutlinedInWhite) {
  for (const IconImage& image : ReadAllIconImages(twipkit::assets::GripIcon())) {
    SCOPED_TRACE(image.side);
    size_t black = 0;
    for (uint32_t y = 0; y < image.side; ++y) {
      for (uint32_t x = 0; x < image.side; ++x) {
        if (image.Transparent(x, y)) continue;
        const auto colour = image.Colour(x, y);
        ASSERT_TRUE(colour == kBlack || colour == kWhite) << "(" << x << ", " << y << ")";
        if (colour != kBlack) continue;
        ++black;
        ASSERT_TRUE(x > 0 && y > 0 && x < image.side - 1 && y < image.side - 1);
        for (uint32_t ny = y - 1; ny <= y + 1; ++ny) {
          for (uint32_t nx = x - 1; nx <= x + 1; ++nx) {
            EXPECT_FALSE(image.Transparent(nx, ny)) << "black (" << x << ", " << y << ")";
          }
        }
      }
    }
    EXPECT_GT(black, 0u);
  }
}

constexpr uint32_t kTile = 27;

// A bottom-up 24-bit bitmap with the pixel rows it stores.
struct Bitmap {
  uint32_t width;
  uint32_t height;
  Bytes rows;

  std::array<uint8_t, 3> Rgb(uint32_t x, uint32_t y) const {
    const Bytes pixel = rows.subspan((height - 1 - y) * RowStride(width, 24) + size_t{x} * 3, 3);
    return {pixel[2], pixel[1], pixel[0]};
  }
};

std::optional<Bitmap> ReadBitmap(Bytes file) {
  const auto fileSize = Field(file, 2, 4), dataOffset = Field(file, 10, 4);
  const auto headerSize = Field(file, 14, 4), width = Field(file, 18, 4);
  const auto height = Field(file, 22, 4), planes = Field(file, 26, 2);
  const auto bits = Field(file, 28, 2), compression = Field(file, 30, 4);
  if (Field(file, 0, 2) != 0x4D42u || fileSize != file.size() || headerSize != kInfoHeaderSize ||
      !width || !height || planes != 1u || bits != 24u || compression != kBiRgb || !dataOffset) {
    return std::nullopt;
  }
  // A negative height would mean top-down rows; the loaders expect the usual bottom-up.
  if (*height >= 0x80000000u || *dataOffset > file.size()) return std::nullopt;
  const size_t rowsSize = RowStride(*width, 24) * *height;
  if (rowsSize > file.size() - *dataOffset) return std::nullopt;
  return Bitmap{*width, *height, file.subspan(*dataOffset, rowsSize)};
}

TEST(FaceBitmapTest, IsA54By27UncompressedTrueColourBitmap) {
  const auto bitmap = ReadBitmap(twipkit::assets::FaceBitmap());
  ASSERT_TRUE(bitmap.has_value());
  EXPECT_EQ(bitmap->width, 2 * kTile);
  EXPECT_EQ(bitmap->height, kTile);
}

// The thumb is drawn by AND-ing the mask tile and OR-ing the face tile, so the face must be
// black wherever the mask keeps the background, and the mask must clear exactly the disc.
TEST(FaceBitmapTest, MaskClearsExactlyTheDiscAndFaceIsBlackOutsideIt) {
  const auto bitmap = ReadBitmap(twipkit::assets::FaceBitmap());
  ASSERT_TRUE(bitmap.has_value());
  ASSERT_EQ(bitmap->width, 2 * kTile);
  ASSERT_EQ(bitmap->height, kTile);
  const int centre = kTile / 2;
  const double radius = kTile / 2.0;
  for (uint32_t y = 0; y < kTile; ++y) {
    for (uint32_t x = 0; x < kTile; ++x) {
      SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
      const int dx = static_cast<int>(x) - centre, dy = static_cast<int>(y) - centre;
      const bool inDisc = dx * dx + dy * dy <= radius * radius;
      const auto face = bitmap->Rgb(x, y);
      const auto mask = bitmap->Rgb(x + kTile, y);
      EXPECT_EQ(mask, inDisc ? kBlack : kWhite);
      if (mask != kBlack) {
        EXPECT_EQ(face, kBlack);
      }
    }
  }
  EXPECT_NE(bitmap->Rgb(centre, centre), kBlack) << "the disc holds no emblem";
}

}  // namespace
