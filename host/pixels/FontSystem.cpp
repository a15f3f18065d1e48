// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FontSystem.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>

#include "twipkit/host/pixels/Font.h"

namespace twipkit::font_system {
namespace {

// fontconfig reads dozens of files of rules before it answers, and maps itself and the XML
// parser it brings: a program whose font lies where it always does pays for none of it.
// Loaded on first need and kept for the life of the process, as fontconfig keeps its own
// state.
struct Fontconfig {
  static const Fontconfig* Loaded();

  decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts;
  decltype(&FcConfigDestroy) configDestroy;
  decltype(&FcPatternCreate) patternCreate;
  decltype(&FcPatternDestroy) patternDestroy;
  decltype(&FcPatternAddString) patternAddString;
  decltype(&FcPatternGetString) patternGetString;
  decltype(&FcConfigSubstitute) configSubstitute;
  decltype(&FcDefaultSubstitute) defaultSubstitute;
  decltype(&FcFontMatch) fontMatch;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

const Fontconfig* Fontconfig::Loaded() {
  static const std::optional<Fontconfig> loaded = []() -> std::optional<Fontconfig> {
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return std::nullopt;
    Fontconfig fc{};
    if (Find(library, "FcInitLoadConfigAndFonts", fc.initLoadConfigAndFonts) &&
        Find(library, "FcConfigDestroy", fc.configDestroy) &&
        Find(library, "FcPatternCreate", fc.patternCreate) &&
        Find(library, "FcPatternDestroy", fc.patternDestroy) &&
        Find(library, "FcPatternAddString", fc.patternAddString) &&
        Find(library, "FcPatternGetString", fc.patternGetString) &&
        Find(library, "FcConfigSubstitute", fc.configSubstitute) &&
        Find(library, "FcDefaultSubstitute", fc.defaultSubstitute) &&
        Find(library, "FcFontMatch", fc.fontMatch)) {
      return fc;
    }
    return std::nullopt;
  }();
  return loaded ? &*loaded : nullptr;
}

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

bool HasFamily(const Fontconfig& fc, FcPattern& pattern, const std::string& family) {
  FcChar8* name = nullptr;
  for (int index = 0; fc.patternGetString(&pattern, FC_FAMILY, index, &name) == FcResultMatch;
       ++index) {
    if (family == reinterpret_cast<const char*>(name)) return true;
  }
  return false;
}

}  // namespace

// A private configuration, destroyed after the lookup, leaves fontconfig's shared state
// alone and frees everything it loaded.
std::optional<std::string> FileThroughFontconfig(const std::string& family) {
  const Fontconfig* fc = Fontconfig::Loaded();
  if (fc == nullptr) return std::nullopt;
  FcConfig* config = fc->initLoadConfigAndFonts();
  if (config == nullptr) throw FontError("fontconfig cannot load its configuration");
  std::optional<std::string> found;
  FcPattern* pattern = fc->patternCreate();
  if (pattern != nullptr && fc->patternAddString(pattern, FC_FAMILY, FcText(family.c_str()))) {
    fc->configSubstitute(config, pattern, FcMatchPattern);
    fc->defaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc->fontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    if (match != nullptr && HasFamily(*fc, *match, family) &&
        fc->patternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      found = reinterpret_cast<const char*>(file);
    }
    if (match != nullptr) fc->patternDestroy(match);
  }
  if (pattern != nullptr) fc->patternDestroy(pattern);
  fc->configDestroy(config);
  return found;
}

// The folders fontconfig's own configuration names on Debian, the system's before the
// user's.
std::vector<std::string> StandardFolders() {
  std::vector<std::string> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
  const char* home = std::getenv("HOME");
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data != '\0') {
    folders.push_back(std::string(data) + "/fonts");
  } else if (home != nullptr) {
    folders.push_back(std::string(home) + "/.local/share/fonts");
  }
  if (home != nullptr) folders.push_back(std::string(home) + "/.fonts");
  return folders;
}

}  // namespace twipkit::font_system
