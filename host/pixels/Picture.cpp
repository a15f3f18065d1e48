// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/Picture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <vector>

#include "twipkit/host/pixels/OutputFile.h"
#include "twipkit/host/pixels/SdlSurface.h"

namespace twipkit {
namespace {

// Decoders allocate the whole surface before reading a row, so a few bytes claiming a huge
// size would cost gigabytes: sizes are checked against these first.
constexpr size_t kMaxDataBytes = size_t{64} << 20;

constexpr size_t kIconHeaderBytes = 6;
constexpr size_t kIconEntryBytes = 16;
constexpr size_t kDibHeaderBytes = 40;
constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

using Bytes = std::span<const uint8_t>;

[[noreturn]] void Fail(const std::string& reason) { throw PictureError(reason); }

std::string SdlReason() {
  const char* error = SDL_GetError();
  return error != nullptr && *error != '\0' ? error : "no reason given";
}

// An unsigned little- or big-endian field; data too short to hold it is a truncated picture.
uint32_t Field(Bytes data, size_t offset, size_t width, bool bigEndian = false) {
  if (offset > data.size() || width > data.size() - offset) {
    Fail("truncated: the data ends inside a header");
  }
  uint32_t value = 0;
  for (size_t i = 0; i < width; ++i) {
    const size_t index = bigEndian ? offset + i : offset + width - 1 - i;
    value = value << 8 | data[index];
  }
  return value;
}

int64_t Signed32(uint32_t field) { return static_cast<int32_t>(field); }

int64_t RowBytes(int64_t width, int64_t bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

void CheckSize(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) Fail("the picture has no pixels");
  if (!PixelBuffer::CanHold(width, height)) {
    Fail("the picture is too large (" + std::to_string(width) + " x " + std::to_string(height) +
         " pixels)");
  }
}

bool IsPng(Bytes data) {
  return data.size() >= kPngSignature.size() &&
         std::equal(kPngSignature.begin(), kPngSignature.end(), data.begin());
}

struct StreamDeleter {
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using StreamPtr = std::unique_ptr<SDL_RWops, StreamDeleter>;

StreamPtr OpenStream(Bytes data) {
  // Every caller has bounded data by kMaxDataBytes, so the size fits SDL's int.
  StreamPtr stream(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())));
  if (!stream) Fail("cannot read the picture data: " + SdlReason());
  return stream;
}

enum class Alpha { kKeep, kOpaque };

// Runs an SDL_image decoder over data and takes its result whole, or fails with its reason.
template <typename Decoder>
PixelBuffer Decode(Bytes data, Decoder decoder, Alpha alpha) {
  SDL_ClearError();
  const StreamPtr stream = OpenStream(data);
  const SdlSurface decoded(decoder(stream.get()));
  if (!decoded) Fail("cannot decode the picture: " + SdlReason());
  std::optional<PixelBuffer> pixels = decoded.ToPixels();
  if (!pixels) Fail("cannot convert the decoded picture: " + SdlReason());
  if (pixels->Empty()) Fail("the picture has no pixels");
  if (alpha == Alpha::kOpaque) {
    for (uint32_t& pixel : pixels->Pixels()) pixel |= 0xFF000000u;
  }
  return std::move(*pixels);
}

PixelBuffer DecodePng(Bytes data) {
  // The image header chunk follows the signature: length, "IHDR", width, height.
  CheckSize(Field(data, 16, 4, true), Field(data, 20, 4, true));
  return Decode(data, IMG_LoadPNG_RW, Alpha::kKeep);
}

// Uncompressed rows (plain or with bit-field masks) must all be present: the decoder would
// otherwise hand back a picture with rows it never read.
bool HasUncompressedRows(uint32_t compression) {
  return compression == 0 || compression == 3 || compression == 6;
}

PixelBuffer DecodeBitmap(Bytes data) {
  const uint32_t pixelOffset = Field(data, 10, 4);
  const uint32_t headerBytes = Field(data, 14, 4);
  int64_t width = 0;
  int64_t height = 0;
  uint32_t bitsPerPixel = 0;
  uint32_t compression = 0;
  if (headerBytes == 12) {
    width = Field(data, 18, 2);
    height = Field(data, 20, 2);
    bitsPerPixel = Field(data, 24, 2);
  } else if (headerBytes >= kDibHeaderBytes) {
    width = Signed32(Field(data, 18, 4));
    height = Signed32(Field(data, 22, 4));
    bitsPerPixel = Field(data, 28, 2);
    compression = Field(data, 30, 4);
  } else {
    Fail("unsupported bitmap header of " + std::to_string(headerBytes) + " bytes");
  }
  height = height < 0 ? -height : height;  // negative: rows stored top-down
  CheckSize(width, height);
  if (HasUncompressedRows(compression) &&
      int64_t{pixelOffset} + RowBytes(width, bitsPerPixel) * height >
          static_cast<int64_t>(data.size())) {
    Fail("truncated: the bitmap's pixel rows are incomplete");
  }
  return Decode(data, IMG_LoadBMP_RW, Alpha::kOpaque);
}

struct IconEntry {
  Bytes directoryEntry;
  Bytes image;
  int64_t area = -1;
  uint32_t bitsPerPixel = 0;
};

// The directory is trusted for nothing: every entry must lie inside the data. Images stored
// as PNG are passed over: the icon decoder cannot read them, and handing untrusted PNG data
// to the PNG decoder would let it print its complaints.
IconEntry LargestIconEntry(Bytes data) {
  const uint32_t count = Field(data, 4, 2);
  IconEntry largest;
  for (uint32_t index = 0; index < count; ++index) {
    const size_t entry = kIconHeaderBytes + index * kIconEntryBytes;
    const uint32_t width = Field(data, entry, 1);
    const uint32_t height = Field(data, entry + 1, 1);
    const uint32_t bitsPerPixel = Field(data, entry + 6, 2);
    const uint32_t size = Field(data, entry + 8, 4);
    const uint32_t offset = Field(data, entry + 12, 4);
    if (offset > data.size() || size > data.size() - offset) {
      Fail("truncated: icon image " + std::to_string(index + 1) + " lies outside the data");
    }
    if (IsPng(data.subspan(offset, size))) continue;
    // A stored 0 means 256 pixels.
    const int64_t area = int64_t{width == 0 ? 256 : width} * (height == 0 ? 256 : height);
    if (area > largest.area || (area == largest.area && bitsPerPixel > largest.bitsPerPixel)) {
      largest = {data.subspan(entry, kIconEntryBytes), data.subspan(offset, size), area,
                 bitsPerPixel};
    }
  }
  if (largest.area < 0) Fail("the icon holds only images stored as PNG, which are not supported");
  return largest;
}

// Where the parts of an icon image lie, from the start of its bitmap header.
struct IconBitmapLayout {
  size_t colourOffset = 0;
  size_t maskOffset = 0;
  size_t end = 0;
  bool hasAlphaChannel = false;  // 32-bit uncompressed colours: blue, green, red, alpha
};

// The image is a bitmap header with doubled height (colour rows, then the transparency
// mask), a palette for up to 8 bits per pixel, the colour rows and the mask rows.
IconBitmapLayout CheckIconBitmap(Bytes image) {
  if (Field(image, 0, 4) != kDibHeaderBytes) Fail("unsupported icon image format");
  const int64_t width = Signed32(Field(image, 4, 4));
  const int64_t height = Signed32(Field(image, 8, 4)) / 2;
  const uint32_t bitsPerPixel = Field(image, 14, 2);
  const uint32_t compression = Field(image, 16, 4);
  const uint32_t usedColours = Field(image, 32, 4);
  CheckSize(width, height);
  const int64_t fullPalette = bitsPerPixel > 8 ? 0 : int64_t{1} << bitsPerPixel;
  if (usedColours > fullPalette && bitsPerPixel <= 8) Fail("the icon image's palette is too large");
  const int64_t paletteColours = usedColours != 0 ? usedColours : fullPalette;
  const int64_t colourOffset = int64_t{kDibHeaderBytes} + 4 * paletteColours;
  const int64_t maskOffset = colourOffset + RowBytes(width, bitsPerPixel) * height;
  const int64_t end = maskOffset + RowBytes(width, 1) * height;
  if (end > static_cast<int64_t>(image.size())) {
    Fail("truncated: the icon image's pixel rows are incomplete");
  }
  return {static_cast<size_t>(colourOffset), static_cast<size_t>(maskOffset),
          static_cast<size_t>(end), bitsPerPixel == 32 && compression == 0};
}

void Append(std::vector<uint8_t>& out, uint32_t value, size_t width) {
  for (size_t i = 0; i < width; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The decoder makes every pixel whose mask bit is clear opaque, even in 32-bit images, so
// their partial alpha would be lost. When the colours carry any alpha at all, the mask is
// set throughout and the alpha channel alone decides; otherwise the mask does.
void LetAlphaChannelDecide(std::span<uint8_t> image, const IconBitmapLayout& layout) {
  if (!layout.hasAlphaChannel) return;
  bool anyAlpha = false;
  for (size_t alpha = layout.colourOffset + 3; alpha < layout.maskOffset; alpha += 4) {
    anyAlpha = anyAlpha || image[alpha] != 0;
  }
  if (!anyAlpha) return;
  std::fill(image.begin() + static_cast<std::ptrdiff_t>(layout.maskOffset),
            image.begin() + static_cast<std::ptrdiff_t>(layout.end), uint8_t{0xFF});
}

// The decoder picks by the directory's colour count, the first among equals, never by
// size, so it is handed an icon holding only the chosen image.
std::vector<uint8_t> SingleImageIcon(const IconEntry& chosen, const IconBitmapLayout& layout) {
  constexpr size_t kEntrySizeField = 8;
  constexpr size_t kImageOffset = kIconHeaderBytes + kIconEntryBytes;
  std::vector<uint8_t> icon;
  icon.reserve(kImageOffset + chosen.image.size());
  Append(icon, 0, 2);
  Append(icon, 1, 2);  // an icon, not a cursor
  Append(icon, 1, 2);
  icon.insert(icon.end(), chosen.directoryEntry.begin(),
              chosen.directoryEntry.begin() + kEntrySizeField);
  Append(icon, static_cast<uint32_t>(chosen.image.size()), 4);
  Append(icon, kImageOffset, 4);
  icon.insert(icon.end(), chosen.image.begin(), chosen.image.end());
  LetAlphaChannelDecide(std::span(icon).subspan(kImageOffset), layout);
  return icon;
}

PixelBuffer DecodeIcon(Bytes data) {
  const IconEntry largest = LargestIconEntry(data);
  const IconBitmapLayout layout = CheckIconBitmap(largest.image);
  return Decode(SingleImageIcon(largest, layout), IMG_LoadICO_RW, Alpha::kKeep);
}

std::vector<uint8_t> ReadFile(const std::string& path) {
  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
  if (!file) Fail("cannot open '" + path + "': " + std::strerror(errno));
  std::vector<uint8_t> data;
  std::array<uint8_t, 1 << 16> chunk{};
  size_t read = 0;
  while ((read = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0) {
    if (data.size() + read > kMaxDataBytes) Fail("'" + path + "' is too large for a picture");
    data.insert(data.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(read));
  }
  if (std::ferror(file.get()) != 0) Fail("cannot read '" + path + "': " + std::strerror(errno));
  return data;
}

// SDL_image's PNG writer ignores what its stream answers, so the PNG is made in memory,
// where a write cannot fail short of memory, and written to the file with every write
// checked.
struct EncodedPng {
  std::vector<uint8_t> bytes;
  bool complete = true;
};

size_t AppendToPng(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto& png = *static_cast<EncodedPng*>(stream->hidden.unknown.data1);
  if (count != 0 && size > SIZE_MAX / count) {
    png.complete = false;
    return 0;
  }
  try {
    const auto* begin = static_cast<const uint8_t*>(data);
    png.bytes.insert(png.bytes.end(), begin, begin + size * count);
  } catch (const std::bad_alloc&) {
    png.complete = false;
    return 0;
  }
  return count;
}

// The writer only ever appends.
Sint64 NoSize(SDL_RWops*) { return SDL_SetError("the PNG stream has no size"); }
Sint64 NoSeek(SDL_RWops*, Sint64, int) { return SDL_SetError("the PNG stream cannot seek"); }
size_t NoRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int NoClose(SDL_RWops*) { return 0; }

std::vector<uint8_t> EncodePng(const SdlSurface& surface, const std::string& path) {
  EncodedPng png;
  const std::unique_ptr<SDL_RWops, void (*)(SDL_RWops*)> stream(SDL_AllocRW(), &SDL_FreeRW);
  if (!stream) Fail("cannot write '" + path + "': " + SdlReason());
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->size = NoSize;
  stream->seek = NoSeek;
  stream->read = NoRead;
  stream->write = AppendToPng;
  stream->close = NoClose;
  stream->hidden.unknown.data1 = &png;
  SDL_ClearError();
  if (IMG_SavePNG_RW(surface.Get(), stream.get(), 0) != 0) {
    Fail("cannot write '" + path + "': " + SdlReason());
  }
  if (!png.complete) Fail("cannot write '" + path + "': out of memory");
  return std::move(png.bytes);
}

}  // namespace

Picture Picture::FromFile(const std::string& path) {
  const std::vector<uint8_t> data = ReadFile(path);
  try {
    return FromBytes(data);
  } catch (const PictureError& error) {
    Fail("'" + path + "': " + error.what());
  }
}

Picture Picture::FromBytes(std::span<const uint8_t> bytes) {
  if (bytes.empty()) Fail("no picture data");
  if (bytes.size() > kMaxDataBytes) Fail("the picture data is too large");
  const StreamPtr stream = OpenStream(bytes);
  if (IMG_isICO(stream.get()) != 0) return Picture(DecodeIcon(bytes));
  if (IMG_isBMP(stream.get()) != 0) return Picture(DecodeBitmap(bytes));
  Fail("not an icon or bitmap");
}

void SavePng(const PixelBuffer& pixels, const std::string& path) {
  if (pixels.Empty()) Fail("cannot write '" + path + "': the picture has no pixels");
  const SdlSurface surface = SdlSurface::FromPixels(pixels);
  if (!surface) Fail("cannot write '" + path + "': " + SdlReason());
  const std::vector<uint8_t> png = EncodePng(surface, path);
  if (const std::optional<std::string> failure = output_file::Write(path, png)) {
    Fail("cannot write '" + path + "': " + *failure);
  }
}

PixelBuffer LoadPng(const std::string& path) {
  const std::vector<uint8_t> data = ReadFile(path);
  if (!IsPng(data)) Fail("'" + path + "' is not a PNG file");
  try {
    return DecodePng(data);
  } catch (const PictureError& error) {
    Fail("'" + path + "': " + error.what());
  }
}

}  // namespace twipkit
