// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace twipkit {

// Where a font family's file is looked for. The family must be matched itself: fontconfig
// always answers with some fallback face, and another face would change every text
// measurement.
class FontPlaces {
 public:
  // Debian's standard font folders, then fontconfig's whole configuration, which is read
  // only when the family is not in those folders.
  static FontPlaces Standard();
  // These folders and nothing else: a family can be shown present or absent whatever the
  // machine has installed.
  static FontPlaces Folders(std::vector<std::string> folders);

  // The file of the family's regular face. Throws FontError naming the family and the
  // Debian package that brings it when none of the places holds it.
  std::string FileOf(const std::string& family, const std::string& package) const;

 private:
  explicit FontPlaces(std::vector<std::string> folders, bool standard)
      : folders_(std::move(folders)), standard_(standard) {}

  std::vector<std::string> folders_;
  bool standard_;
};

}  // namespace twipkit
