// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace twipkit {

// Where a font family's file is looked for: in font folders, for the file that bears the
// family's name (DejaVu Sans is DejaVuSans.ttf), then, if asked, through fontconfig, loaded
// only then. The family must be matched itself: fontconfig always answers with some
// fallback face, and another face would change every text measurement.
class FontPlaces {
 public:
  // What is asked once the folders do not hold the family.
  enum class Then { kNothing, kFontconfig };

  // Debian's standard font folders (the system's and the user's), then fontconfig's whole
  // configuration.
  static FontPlaces Standard();
  // These folders, then only what then says: a family can be shown present or absent
  // whatever the machine has installed.
  static FontPlaces Folders(std::vector<std::string> folders, Then then = Then::kNothing);

  // The file of the family's regular face. Throws FontError naming the family and the
  // Debian package that brings it when none of the places holds it.
  std::string FileOf(const std::string& family, const std::string& package) const;

 private:
  FontPlaces(std::vector<std::string> folders, Then then)
      : folders_(std::move(folders)), then_(then) {}
  std::optional<std::string> FileInFolders(const std::string& family) const;

  std::vector<std::string> folders_;
  Then then_;
};

}  // namespace twipkit
