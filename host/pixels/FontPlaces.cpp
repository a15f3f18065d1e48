// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FontPlaces.h"

#include <fontconfig/fontconfig.h>

#include <cstring>
#include <memory>
#include <optional>

#include "twipkit/host/pixels/Font.h"

namespace twipkit {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using ConfigPtr = std::unique_ptr<FcConfig, ConfigDeleter>;

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

bool HasFamily(FcPattern& pattern, const std::string& family) {
  FcChar8* name = nullptr;
  for (int index = 0; FcPatternGetString(&pattern, FC_FAMILY, index, &name) == FcResultMatch;
       ++index) {
    if (family == reinterpret_cast<const char*>(name)) return true;
  }
  return false;
}

// Where Debian's configuration keeps fonts and their caches. Reading only this takes a
// tenth of the time of reading the whole configuration, dozens of files of rules that say
// nothing about where one family's file lies.
constexpr const char* kStandardPlaces = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>)";

ConfigPtr StandardPlacesConfig() {
  ConfigPtr config(FcConfigCreate());
  if (!config || !FcConfigParseAndLoadFromMemory(config.get(), FcText(kStandardPlaces), FcFalse) ||
      !FcConfigBuildFonts(config.get())) {
    return nullptr;
  }
  return config;
}

ConfigPtr FoldersConfig(const std::vector<std::string>& folders) {
  ConfigPtr config(FcConfigCreate());
  if (!config) return nullptr;
  // A folder that is missing or unreadable holds no fonts, as for fontconfig's own folders.
  for (const std::string& folder : folders)
    FcConfigAppFontAddDir(config.get(), FcText(folder.c_str()));
  return config;
}

std::optional<std::string> FileIn(FcConfig& config, const std::string& family) {
  const PatternPtr pattern(FcPatternCreate());
  if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, FcText(family.c_str()))) {
    return std::nullopt;
  }
  FcConfigSubstitute(&config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  const PatternPtr match(FcFontMatch(&config, pattern.get(), &result));
  FcChar8* file = nullptr;
  if (!match || !HasFamily(*match, family) ||
      FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(file));
}

}  // namespace

FontPlaces FontPlaces::Standard() { return FontPlaces({}, true); }

FontPlaces FontPlaces::Folders(std::vector<std::string> folders) {
  return FontPlaces(std::move(folders), false);
}

// Private configurations, destroyed after the lookup, leave fontconfig's shared state alone
// and free everything they loaded.
std::string FontPlaces::FileOf(const std::string& family, const std::string& package) const {
  if (const ConfigPtr config = standard_ ? StandardPlacesConfig() : FoldersConfig(folders_)) {
    if (std::optional<std::string> file = FileIn(*config, family)) return *file;
  }
  if (standard_) {
    const ConfigPtr config(FcInitLoadConfigAndFonts());
    if (!config) throw FontError("fontconfig cannot load its configuration");
    if (std::optional<std::string> file = FileIn(*config, family)) return *file;
  }
  throw FontError("the font \"" + family + "\" is not installed (the package " + package +
                  " brings it)");
}

}  // namespace twipkit
