// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FontPlaces.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/FontSystem.h"

namespace twipkit {
namespace {

namespace fs = std::filesystem;

// A family's files are named after it without its spaces, in any folder below a font folder.
std::vector<std::string> FileNamesOf(const std::string& family) {
  std::string name = family;
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return {name + ".ttf", name + ".otf"};
}

}  // namespace

FontPlaces FontPlaces::Standard() {
  return FontPlaces(font_system::StandardFolders(), Then::kFontconfig);
}

FontPlaces FontPlaces::Folders(std::vector<std::string> folders, Then then) {
  return FontPlaces(std::move(folders), then);
}

// A folder that is missing or unreadable, in whole or in part, holds no fonts there.
std::optional<std::string> FontPlaces::FileInFolders(const std::string& family) const {
  const std::vector<std::string> names = FileNamesOf(family);
  for (const std::string& folder : folders_) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      const std::string name = entry->path().filename().string();
      if (std::find(names.begin(), names.end(), name) != names.end() &&
          entry->is_regular_file(error)) {
        return entry->path().string();
      }
    }
  }
  return std::nullopt;
}

std::string FontPlaces::FileOf(const std::string& family, const std::string& package) const {
  if (std::optional<std::string> file = FileInFolders(family)) return *file;
  if (then_ == Then::kFontconfig) {
    if (std::optional<std::string> file = font_system::FileThroughFontconfig(family)) return *file;
  }
  throw FontError("the font \"" + family + "\" is not installed (the package " + package +
                  " brings it)");
}

}  // namespace twipkit
