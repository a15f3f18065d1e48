// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "twipkit/assets/Assets.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/tests/support/TemporaryFolder.h"

namespace twipkit {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Builds bitmap and icon files byte by byte in memory and checks what Picture and the PNG
// functions make of them. Pixel buffers go through the row and header writers into a bitmap, or
// into icon images that are then joined behind a directory. The decoded pixels are compared with
// the buffers the bytes came from, and damaged copies must be refused with a telling reason. Tests
// that need real files work inside a temporary folder owned by their fixture. The multi-byte
// fields are laid down lowest byte first, so later tests can damage a field by its fixed offset.
void Put(Bytes& out, uint32_t value, int width) {
  for (int i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Colour rows of a device-independent bitmap, bottom row first unless topDown; 24-bit
// pixels drop alpha, 32-bit pixels keep it.
void PutRows(Bytes& out, const PixelBuffer& image, int bits, bool topDown = false) {
  const int bytesPerPixel = bits / 8;
  // Rows are counted in file order and y is the matching image row. With height 3 stored bottom
  // up, file rows 0, 1, 2 take y = 2, 1, 0.
  for (int32_t row = 0; row < image.Height(); ++row) {
    const int32_t y = topDown ? row : image.Height() - 1 - row;
    // Writing the low three bytes of a 0xAARRGGBB pixel gives blue, green, red and leaves alpha
    // out; four bytes add alpha last.
    for (int32_t x = 0; x < image.Width(); ++x) Put(out, image.Pixel(x, y), bytesPerPixel);
    // Each row is filled up to a multiple of four bytes. Five 24-bit pixels take 15 bytes and gain
    // one zero; 32-bit rows never need any.
    for (int pad = image.Width() * bytesPerPixel; pad % 4 != 0; ++pad) out.push_back(0);
  }
}

// Writes the 40-byte info header: 16 bytes of size, width, height, planes and depth, then six zero
// fields of four bytes. A negative height passes through the unsigned cast as its two's complement
// bits.
void PutInfoHeader(Bytes& out, int32_t width, int32_t height, int bits) {
  Put(out, 40, 4);
  Put(out, static_cast<uint32_t>(width), 4);
  Put(out, static_cast<uint32_t>(height), 4);
  Put(out, 1, 2);
  Put(out, static_cast<uint32_t>(bits), 2);
  for (int field = 0; field < 6; ++field) Put(out, 0, 4);
}

// The rows are built first because the file size field comes before them. The pixels start at 54,
// which is 14 bytes of file header plus 40 of info header, so width sits at offset 18 and height
// at 22; the tests that damage a bitmap rely on these offsets.
Bytes MakeBitmap(const PixelBuffer& image, int bits, bool topDown = false) {
  Bytes rows;
  PutRows(rows, image, bits, topDown);
  Bytes file = {'B', 'M'};
  Put(file, static_cast<uint32_t>(54 + rows.size()), 4);
  Put(file, 0, 4);
  Put(file, 54, 4);
  // A negative height is how the format marks rows stored top down, so it must agree with the
  // order PutRows used.
  PutInfoHeader(file, image.Width(), topDown ? -image.Height() : image.Height(), bits);
  file.insert(file.end(), rows.begin(), rows.end());
  return file;
}

// An icon image: doubled height, colour rows, then the mask rows (set where alpha is 0).
// Older 32-bit icons leave the colours' alpha byte 0 and rely on the mask alone.
Bytes MakeIconImage(const PixelBuffer& image, int bits, bool alphaInColours = true) {
  Bytes out;
  // The stored height counts the colour rows and the mask rows together, so a 16 x 16 image
  // declares 32.
  PutInfoHeader(out, image.Width(), 2 * image.Height(), bits);
  PixelBuffer colours = image;
  if (!alphaInColours) {
    for (uint32_t& pixel : colours.Pixels()) pixel &= 0x00FFFFFFu;
  }
  PutRows(out, colours, bits);
  for (int32_t y = image.Height() - 1; y >= 0; --y) {
    // One bit per pixel, rounded up to whole 32-bit words: widths 1 to 32 take 4 bytes and width
    // 33 takes 8.
    Bytes row((static_cast<size_t>(image.Width()) + 31) / 32 * 4, 0);
    for (int32_t x = 0; x < image.Width(); ++x) {
      // The leftmost pixel is the highest bit of its byte, so x = 10 sets 0x20 in byte 1. The test
      // reads the original image, not colours, whose alpha may have been cleared above.
      if (image.Pixel(x, y) >> 24 == 0) row[static_cast<size_t>(x / 8)] |= 0x80 >> (x % 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// One entry for MakeIcon. The side and bits are copied into the directory as given and not checked
// against data, so the caller keeps them in step.
struct IconImage {
  int32_t side;
  Bytes data;
  int bits = 32;
};

// Lays out a 6-byte header, one 16-byte directory entry for each image, then the image data in the
// same order.
Bytes MakeIcon(const std::vector<IconImage>& images) {
  Bytes file;
  Put(file, 0, 2);
  Put(file, 1, 2);
  Put(file, static_cast<uint32_t>(images.size()), 2);
  // Image data begins right after the directory, and each entry moves the offset on by its own
  // size. With two images the first starts at 6 + 32 = 38.
  auto offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (const IconImage& image : images) {
    // The directory has a single byte for each side, and 256 is stored as 0.
    Put(file, static_cast<uint32_t>(image.side % 256), 1);
    Put(file, static_cast<uint32_t>(image.side % 256), 1);
    Put(file, 0, 2);
    Put(file, 1, 2);
    Put(file, static_cast<uint32_t>(image.bits), 2);
    Put(file, static_cast<uint32_t>(image.data.size()), 4);
    Put(file, offset, 4);
    offset += static_cast<uint32_t>(image.data.size());
  }
  for (const IconImage& image : images)
    file.insert(file.end(), image.data.begin(), image.data.end());
  return file;
}

IconImage SolidIconImage(int32_t side, uint32_t pixel) {
  return {side, MakeIconImage(PixelBuffer(side, side, pixel), 32)};
}

// Distinct colours in every position, so a flipped or shifted row shows.
PixelBuffer Pattern(int32_t width, int32_t height, uint32_t alpha = 0xFF000000u) {
  PixelBuffer image(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) {
      image.SetPixel(x, y, alpha | static_cast<uint32_t>(0x102030 + 0x2100 * x + 0x43 * y));
    }
  }
  return image;
}

// Returns the message so that a test can match part of it. Only PictureError is caught; another
// exception type escapes and fails the test.
std::string PictureErrorOf(const Bytes& data) {
  try {
    Picture::FromBytes(data);
  } catch (const PictureError& error) {
    return error.what();
  }
  return "no error";
}

// Gives each test its own folder, with helpers that take plain names inside it.
class PictureFileTest : public ::testing::Test {
 protected:
  std::string PathOf(const std::string& name) const { return (directory_ / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  Bytes Read(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Write(const std::string& name, const Bytes& data) const {
    std::ofstream out(PathOf(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
  }

  testing_support::TemporaryFolder folder_{"twipkit-picture"};
  // Initialised from folder_, so it must stay declared after it: members are initialised in
  // declaration order.
  fs::path directory_ = folder_.Path();
};

TEST(PictureTest, BitmapDecodesEveryPixelInPlaceAndOpaque) {
  struct Case {
    int bits;
    bool topDown;
  };
  // 32-bit rows carry an alpha byte of 0, which a bitmap must not turn into transparency.
  const PixelBuffer image = Pattern(5, 3, 0);
  // The expected result has the same colours with alpha forced to 0xFF. The width of 5 also makes
  // the 24-bit rows carry padding, so a reader that ignores it shifts the later rows.
  PixelBuffer opaque = image;
  for (uint32_t& pixel : opaque.Pixels()) pixel |= 0xFF000000u;
  for (const Case& c : {Case{24, false}, Case{24, true}, Case{32, false}}) {
    const Picture picture = Picture::FromBytes(MakeBitmap(image, c.bits, c.topDown));
    ASSERT_EQ(picture.Width(), 5);
    ASSERT_EQ(picture.Height(), 3);
    EXPECT_EQ(picture.Pixels().Pixels(), opaque.Pixels())
        << c.bits << " bits, top-down " << c.topDown;
  }
}

TEST(PictureTest, IconShowsItsLargestImageWhateverTheOrder) {
  const IconImage small = SolidIconImage(16, 0xFF0000FFu);
  const IconImage large = SolidIconImage(32, 0xFF00FF00u);
  const IconImage middle = SolidIconImage(24, 0xFFFF0000u);
  // The largest image stands last, first and in between, so picking by position fails in at least
  // one order. Each size has its own colour, which shows that the pixels come from the chosen
  // image too.
  const std::vector<std::vector<IconImage>> icons = {
      {small, large}, {large, small}, {small, large, middle}, {middle, small, large}};
  for (const auto& images : icons) {
    const Picture picture = Picture::FromBytes(MakeIcon(images));
    ASSERT_EQ(picture.Width(), 32);
    ASSERT_EQ(picture.Height(), 32);
    EXPECT_EQ(picture.Pixels().Pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(picture.Pixels().Pixel(31, 31), 0xFF00FF00u);
  }
}

TEST(PictureTest, IconTransparencyBecomesAlpha) {
  PixelBuffer image = Pattern(4, 4);
  image.SetPixel(0, 0, 0x00123456u);
  image.SetPixel(3, 2, 0x00654321u);
  image.SetPixel(1, 1, 0x80ABCDEFu);
  PixelBuffer masked = image;  // what the mask alone says: clear or opaque
  // The mask knows only clear or not: 0x80ABCDEF becomes 0xFFABCDEF, while 0x00123456 keeps its
  // colour under alpha 0.
  for (uint32_t& pixel : masked.Pixels()) pixel = pixel >> 24 == 0 ? pixel : pixel | 0xFF000000u;
  struct Case {
    const char* name;
    int bits;
    bool alphaInColours;
    const PixelBuffer& expected;
  };
  for (const Case& c : {Case{"24-bit colours", 24, false, masked},
                        Case{"32-bit colours without alpha", 32, false, masked},
                        Case{"32-bit colours with alpha", 32, true, image}}) {
    const Bytes icon = MakeIcon({{4, MakeIconImage(image, c.bits, c.alphaInColours), c.bits}});
    EXPECT_EQ(Picture::FromBytes(icon).Pixels().Pixels(), c.expected.Pixels()) << c.name;
  }
}

// The stored icons use a 16-colour palette and the mask, the face bitmap 24-bit colours.
TEST(PictureTest, StoredPicturesDecode) {
  for (const auto& icon : {assets::ThumbVerticalIcon(), assets::ThumbHorizontalIcon(),
                           assets::GripIcon(), assets::PlainHorizontalThumbIcon()}) {
    const Picture picture = Picture::FromBytes(icon);
    ASSERT_EQ(picture.Width(), 32);
    ASSERT_EQ(picture.Height(), 32);
    std::set<uint32_t> alphas;
    for (uint32_t pixel : picture.Pixels().Pixels()) alphas.insert(pixel >> 24);
    // Comparing the whole set demands both values: an icon decoded as fully opaque fails just as
    // one with partial alpha does.
    EXPECT_EQ(alphas, (std::set<uint32_t>{0x00, 0xFF}));
  }
  const Picture face = Picture::FromBytes(assets::FaceBitmap());
  EXPECT_EQ(face.Width(), 54);
  EXPECT_EQ(face.Height(), 27);
}

TEST(PictureTest, BadDataIsRefusedWithAReason) {
  const Bytes bitmap = MakeBitmap(Pattern(6, 4), 24);
  const Bytes icon = MakeIcon({SolidIconImage(16, 0xFF0000FFu), SolidIconImage(32, 0xFF00FF00u)});
  Bytes outside = icon;
  // This is the low byte of the offset field. The offset goes from 0x48E to 0x4F0, 98 bytes later,
  // so the image's 4264 bytes no longer fit before the end.
  outside[6 + 16 + 12] = 0xF0;  // second image's offset far past the end
  Bytes hugeBitmap = MakeBitmap(Pattern(2, 2), 24);
  hugeBitmap[18 + 2] = 0x7F;  // 0x7F0002 pixels wide and high
  hugeBitmap[22 + 2] = 0x7F;
  // 20000 x 1, with its whole row present, holds few pixels but is wider than any buffer.
  Bytes tooWide = MakeBitmap(Pattern(16384, 1), 24);
  tooWide[18] = 20000 & 0xFF;
  tooWide[19] = 20000 >> 8;
  // Adds the 3616 further pixels the new width claims. Both 49152 and 60000 bytes are multiples of
  // four, so no padding is involved and the refusal must come from the width, not from truncation.
  tooWide.insert(tooWide.end(), size_t{20000 - 16384} * 3, 0);
  Bytes zeroWidth = bitmap;
  // The width is 6, so clearing its low byte makes the whole field 0.
  zeroWidth[18] = 0;
  Bytes hugeIconImage = MakeIcon({SolidIconImage(16, 0xFF0000FFu)});
  // The only image starts at 6 + 16 = 22, with its width 4 bytes in and its height 8; the
  // directory still says 16.
  hugeIconImage[22 + 4 + 2] = 0x7F;  // the image's own header claims millions of pixels
  hugeIconImage[22 + 8 + 2] = 0x7F;
  Bytes manyImages = icon;
  // Both count bytes are set, so the directory alone would need over a million bytes.
  manyImages[4] = 0xFF;
  manyImages[5] = 0xFF;
  Bytes noImages = icon;
  noImages[4] = 0;
  const Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  struct Case {
    const char* name;
    Bytes data;
    const char* reason;
  };
  // The reasons are matched as substrings, so each case must fail for its own cause and not merely
  // fail. The 30-byte icon ends inside its second directory entry, which runs from 22 to 38.
  const std::vector<Case> cases = {
      {"empty", {}, "no picture data"},
      {"truncated bitmap", Bytes(bitmap.begin(), bitmap.end() - 5), "truncated"},
      {"bitmap header only", Bytes(bitmap.begin(), bitmap.begin() + 20), "truncated"},
      {"truncated icon", Bytes(icon.begin(), icon.end() - 1), "truncated"},
      {"icon directory only", Bytes(icon.begin(), icon.begin() + 30), "truncated"},
      {"icon image outside the data", outside, "outside the data"},
      {"icon with 65535 images", manyImages, "truncated"},
      {"icon with no images", noImages, "not an icon or bitmap"},
      {"huge bitmap", hugeBitmap, "too large"},
      {"huge icon image", hugeIconImage, "too large"},
      {"bitmap wider than any buffer", tooWide, "too large"},
      {"bitmap of width 0", zeroWidth, "no pixels"},
      {"PNG", png, "not an icon or bitmap"},
      {"garbage", Bytes(64, 0xA5), "not an icon or bitmap"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(PictureErrorOf(c.data), HasSubstr(c.reason)) << c.name;
  }
}

TEST(PictureTest, EveryTruncationIsRefused) {
  const Bytes bitmap = MakeBitmap(Pattern(3, 2), 24);
  // The smaller image comes last, so many of the cuts damage only an image that would not be
  // shown; they must be refused as well.
  const Bytes icon = MakeIcon({SolidIconImage(16, 0xFF0000FFu), SolidIconImage(8, 0xFF00FF00u)});
  for (const Bytes* whole : {&bitmap, &icon}) {
    for (size_t size = 0; size < whole->size(); ++size) {
      EXPECT_THROW(Picture::FromBytes(
                       Bytes(whole->begin(), whole->begin() + static_cast<std::ptrdiff_t>(size))),
                   PictureError)
          << size << " of " << whole->size() << " bytes";
    }
  }
}

TEST(PictureTest, NoPictureAndCopies) {
  const Picture none;
  EXPECT_TRUE(none.Empty());
  EXPECT_EQ(none.Width(), 0);
  EXPECT_TRUE(none.Pixels().Empty());
  const Picture picture = Picture::FromBytes(MakeIcon({SolidIconImage(8, 0xFF00FF00u)}));
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is what is tested.
  const Picture copy = picture;
  EXPECT_EQ(copy, picture);
  // Copies share one buffer, shown by the equal addresses. Equality follows that sharing and not
  // the content: the same bytes decoded a second time compare unequal below.
  EXPECT_EQ(&copy.Pixels(), &picture.Pixels());
  EXPECT_FALSE(picture == Picture::FromBytes(MakeIcon({SolidIconImage(8, 0xFF00FF00u)})));
}

TEST_F(PictureFileTest, IconImagesStoredAsPngArePassedOver) {
  SavePng(Pattern(48, 48), PathOf("large.png"));
  const IconImage png{48, Read("large.png")};
  // The PNG image is the larger one, so choosing 16 proves it was skipped. With nothing else to
  // fall back on, the error has to mention PNG.
  const Picture picture = Picture::FromBytes(MakeIcon({SolidIconImage(16, 0xFF0000FFu), png}));
  EXPECT_EQ(picture.Width(), 16);
  EXPECT_THAT(PictureErrorOf(MakeIcon({png})), HasSubstr("PNG"));
}

TEST_F(PictureFileTest, FromFileReadsAFileAndNamesAMissingOne) {
  const Bytes icon = MakeIcon({SolidIconImage(16, 0xFF0000FFu)});
  Write("thumb.ico", icon);
  EXPECT_EQ(Picture::FromFile(PathOf("thumb.ico")).Pixels().Pixels(),
            Picture::FromBytes(icon).Pixels().Pixels());

  // Forty bytes hold the 22-byte directory and only part of the image's header. The loop also
  // passes the folder itself as a path.
  Write("broken.ico", Bytes(icon.begin(), icon.begin() + 40));
  for (const std::string& path :
       {PathOf("missing.ico"), PathOf("broken.ico"), directory_.string()}) {
    try {
      Picture::FromFile(path);
      ADD_FAILURE() << path << " was read";
    } catch (const PictureError& error) {
      EXPECT_THAT(error.what(), HasSubstr(path));
    }
  }
}

TEST_F(PictureFileTest, PngRoundTripKeepsEveryPixelAndAlpha) {
  PixelBuffer image = Pattern(7, 5, 0xFF000000u);
  image.SetPixel(0, 0, 0x00000000u);
  image.SetPixel(6, 4, 0x7F102030u);
  SavePng(PixelBuffer(2, 2, 0xFFFFFFFFu), PathOf("shot.png"));
  SavePng(image, PathOf("shot.png"));  // replaces the older file
  EXPECT_EQ(LoadPng(PathOf("shot.png")).Pixels(), image.Pixels());
  // Exactly one name may remain, so a leftover temporary file would fail here.
  EXPECT_THAT(Names(), ::testing::ElementsAre("shot.png"));
}

TEST_F(PictureFileTest, FailedSaveLeavesNoFile) {
  const std::string unreachable = PathOf("missing-directory/shot.png");
  try {
    SavePng(Pattern(3, 3), unreachable);
    ADD_FAILURE() << "saved into a missing directory";
  } catch (const PictureError& error) {
    EXPECT_THAT(error.what(), HasSubstr(unreachable));
  }
  // An empty buffer is refused although its folder exists, and the check below covers both failed
  // saves.
  EXPECT_THROW(SavePng(PixelBuffer(), PathOf("empty.png")), PictureError);
  EXPECT_TRUE(Names().empty());
}

TEST_F(PictureFileTest, LoadPngRefusesOtherFiles) {
  // A well-formed bitmap, so the refusal is about the format and not about damaged data.
  Write("face.bmp", MakeBitmap(Pattern(2, 2), 24));
  for (const char* name : {"face.bmp", "missing.png"}) {
    try {
      LoadPng(PathOf(name));
      ADD_FAILURE() << name << " was loaded";
    } catch (const PictureError& error) {
      EXPECT_THAT(error.what(), HasSubstr(PathOf(name)));
    }
  }
}

}  // namespace
}  // namespace twipkit
