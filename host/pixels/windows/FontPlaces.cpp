// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FontPlaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <windows.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "twipkit/host/pixels/Font.h"

namespace twipkit {
namespace {

namespace fs = std::filesystem;

// Where Windows lists the fonts installed for everyone and, since Windows 10, for the user
// alone: by the name of each face, as "DejaVu Sans (TrueType)".
constexpr const wchar_t* kFontsKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

std::wstring Wide(const std::string& text) {
  const int length =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(std::max(length, 0)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

fs::path WindowsFontFolder() {
  std::array<wchar_t, MAX_PATH> windows{};
  const UINT length = GetWindowsDirectoryW(windows.data(), static_cast<UINT>(windows.size()));
  if (length == 0 || length >= windows.size()) return {};
  return fs::path(std::wstring(windows.data(), length)) / L"Fonts";
}

// The folder of the running program, where a font may be shipped beside it.
fs::path ProgramFolder() {
  std::wstring file(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
    if (length == 0) return {};
    if (length < file.size()) return fs::path(file.substr(0, length)).parent_path();
    file.resize(file.size() * 2);
  }
}

std::optional<fs::path> Registered(HKEY root, const std::string& family) {
  const std::wstring face = Wide(family) + L" (TrueType)";
  std::array<wchar_t, 1024> file{};
  DWORD size = sizeof(file) - sizeof(wchar_t);
  if (RegGetValueW(root, kFontsKey, face.c_str(), RRF_RT_REG_SZ, nullptr, file.data(), &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  fs::path path(file.data());
  // Faces installed for everyone are named by their file in the fonts folder alone.
  if (path.is_relative()) path = WindowsFontFolder() / path;
  std::error_code error;
  return fs::is_regular_file(path, error) ? std::optional(path) : std::nullopt;
}

struct LibraryDeleter {
  void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
using LibraryPtr = std::unique_ptr<FT_LibraryRec_, LibraryDeleter>;

struct FaceDeleter {
  void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceDeleter>;

bool IsFontFile(const fs::path& path) {
  std::wstring extension = path.extension().wstring();
  std::transform(extension.begin(), extension.end(), extension.begin(), towlower);
  return extension == L".ttf" || extension == L".otf";
}

// Whether the file holds the regular face of family. It is read through a wide path, since
// FreeType opens files by narrow names in the system's code page.
bool HoldsRegularFace(FT_Library library, const fs::path& path, const std::string& family) {
  std::ifstream stream(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)),
                                std::istreambuf_iterator<char>());
  FT_Face opened = nullptr;
  if (bytes.empty() || FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()),
                                          static_cast<FT_Long>(bytes.size()), 0, &opened) != 0) {
    return false;
  }
  const FacePtr face(opened);
  // A family's light, condensed or bold faces carry its name too.
  constexpr std::array<std::string_view, 4> kRegularStyles = {"Regular", "Book", "Normal", "Roman"};
  return face->family_name != nullptr && face->style_name != nullptr &&
         family == face->family_name &&
         std::find(kRegularStyles.begin(), kRegularStyles.end(), face->style_name) !=
             kRegularStyles.end();
}

// The first file under the folders, in the order given and by name within each, that holds
// the family's regular face.
std::optional<fs::path> FileUnder(const std::vector<fs::path>& folders, const std::string& family) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened) != 0) return std::nullopt;
  const LibraryPtr library(opened);
  for (const fs::path& folder : folders) {
    std::error_code error;
    std::vector<fs::path> files;
    // A folder that is missing or unreadable holds no fonts.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      if (it->is_regular_file(error) && IsFontFile(it->path())) files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      if (HoldsRegularFace(library.get(), file, family)) return file;
    }
  }
  return std::nullopt;
}

}  // namespace

FontPlaces FontPlaces::Standard() { return FontPlaces({}, true); }

FontPlaces FontPlaces::Folders(std::vector<std::string> folders) {
  return FontPlaces(std::move(folders), false);
}

std::string FontPlaces::FileOf(const std::string& family, const std::string& package) const {
  if (standard_) {
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
      if (std::optional<fs::path> file = Registered(root, family)) return Utf8(*file);
    }
    if (std::optional<fs::path> file = FileUnder({ProgramFolder()}, family)) return Utf8(*file);
    throw FontError("the font \"" + family +
                    "\" is neither installed in Windows nor beside the program (the package " +
                    package + " brings it)");
  }
  std::vector<fs::path> folders;
  for (const std::string& folder : folders_) folders.emplace_back(Wide(folder));
  if (std::optional<fs::path> file = FileUnder(folders, family)) return Utf8(*file);
  throw FontError("the font \"" + family + "\" is not installed (the package " + package +
                  " brings it)");
}

}  // namespace twipkit
