// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// Where the system keeps its fonts: Debian's folders and fontconfig (FontSystem.cpp), or
// Windows' folders (windows/FontSystem.cpp), one chosen at build time.
namespace twipkit::font_system {

// The folders a family's file is looked for in by default, in that order.
std::vector<std::string> StandardFolders();

// The file of the family's regular face as the system's own lookup finds it, once the
// folders do not hold it; nothing where it finds none or has no such lookup.
std::optional<std::string> FileThroughFontconfig(const std::string& family);

}  // namespace twipkit::font_system
