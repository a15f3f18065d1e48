// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>

#include "twipkit/host/pixels/Font.h"

namespace twipkit {
namespace {

constexpr int kLargestSize = 72;

// 64ths of a pixel rounded up and down to whole pixels.
int32_t CeilPixels(FT_Long value) { return static_cast<int32_t>(((value + 63) & -64) / 64); }

std::string Reason(FT_Error error) {
  if (const char* text = FT_Error_String(error)) return text;
  if (error == FT_Err_Cannot_Open_Resource) return "it cannot be opened";
  if (error == FT_Err_Unknown_File_Format) return "it is not a font FreeType reads";
  return "FreeType error " + std::to_string(error);
}

// The rendered bitmap's row r from the top, whichever way FreeType stored its rows.
const unsigned char* BitmapRow(const FT_Bitmap& bitmap, int32_t row) {
  const auto pitch = static_cast<int64_t>(std::abs(bitmap.pitch));
  const int64_t stored = bitmap.pitch >= 0 ? row : int64_t{bitmap.rows} - 1 - row;
  return bitmap.buffer + stored * pitch;
}

// Coverage of a rendered bitmap: grey levels as they are, a bitmap font's bits as full or
// none; other kinds (colour glyphs) leave no ink.
std::vector<uint8_t> CoverageOf(const FT_Bitmap& bitmap, int32_t width, int32_t rows) {
  std::vector<uint8_t> covered(static_cast<size_t>(width) * static_cast<size_t>(rows));
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
    return covered;
  }
  for (int32_t row = 0; row < rows; ++row) {
    const unsigned char* from = BitmapRow(bitmap, row);
    uint8_t* to = covered.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
    for (int32_t column = 0; column < width; ++column) {
      to[column] = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY             ? from[column]
                   : ((from[column / 8] >> (7 - column % 8)) & 1) != 0 ? 255
                                                                       : 0;
    }
  }
  return covered;
}

}  // namespace

void FontFace::LibraryCloser::operator()(FT_LibraryRec_* library) const {
  FT_Done_FreeType(library);
}

void FontFace::FaceCloser::operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }

FontFace::FontFace(const std::string& path, int32_t lineHeight, DeviceScale scale) {
  const auto fail = [&](const std::string& why) {
    throw FontError("cannot open the font file '" + path + "': " + why);
  };
  FT_Library library = nullptr;
  if (const FT_Error error = FT_Init_FreeType(&library)) fail(Reason(error));
  library_.reset(library);
  FT_Face face = nullptr;
  if (const FT_Error error = FT_New_Face(library, path.c_str(), 0, &face)) fail(Reason(error));
  face_.reset(face);
  if (!FT_IS_SCALABLE(face)) fail("it has no outlines to scale");
  // A face's pixel height is its ascent and descent scaled and rounded up, so no formula
  // turns a line height into a size: the height grows with the size, and the largest size
  // whose line fits is searched for.
  int fits = 0;
  int tooLarge = kLargestSize + 1;
  while (tooLarge - fits > 1) {
    const int size = (fits + tooLarge) / 2;
    (FitsLine(size, lineHeight) ? fits : tooLarge) = size;
  }
  if (fits == 0) {
    throw FontError("the font file '" + path + "' has no size whose line fits " +
                    std::to_string(lineHeight) + " pixels");
  }
  // Sizes are in 64ths of a pixel, so every scale's size is exact.
  UseSize(static_cast<long>(scale.PointToDevice64(int64_t{fits} * 64)));
  for (char32_t code = 0; code < asciiGlyphs_.size(); ++code) {
    asciiGlyphs_[code] = FT_Get_Char_Index(face_.get(), code);
  }
}

// Sizes are points at 72 dots an inch, so a size is the pixels of its em.
bool FontFace::FitsLine(int size, int32_t lineHeight) {
  if (FT_Set_Char_Size(face_.get(), 0, FT_F26Dot6{size} * 64, 0, 0) != 0) return false;
  const FT_Fixed scale = face_->size->metrics.y_scale;
  return CeilPixels(FT_MulFix(face_->ascender - face_->descender, scale)) <= lineHeight;
}

void FontFace::UseSize(long size64) {
  FT_Set_Char_Size(face_.get(), 0, FT_F26Dot6{size64}, 0, 0);
  const FT_Fixed scale = face_->size->metrics.y_scale;
  ascent_ = CeilPixels(FT_MulFix(face_->ascender, scale));
  height_ = CeilPixels(FT_MulFix(face_->ascender - face_->descender, scale));
}

uint32_t FontFace::GlyphIndex(char32_t code) const {
  return code < asciiGlyphs_.size() ? asciiGlyphs_[code] : FT_Get_Char_Index(face_.get(), code);
}

FontGlyph FontFace::Rasterise(uint32_t index) {
  FontGlyph glyph;
  if (FT_Load_Glyph(face_.get(), index, FT_LOAD_DEFAULT) != 0) return glyph;
  FT_GlyphSlot slot = face_->glyph;
  glyph.advance = slot->advance.x;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = static_cast<int32_t>(bitmap.width);
  // A glyph can come out zero pixels wide yet some rows high: it has no ink either way.
  glyph.rows = glyph.width == 0 ? 0 : static_cast<int32_t>(bitmap.rows);
  glyph.covered = CoverageOf(bitmap, glyph.width, glyph.rows);
  return glyph;
}

}  // namespace twipkit
