// SPDX-License-Identifier: MIT
#include "twipkit/host/pixels/FontSystem.h"

#include <windows.h>

#include <filesystem>

namespace twipkit::font_system {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

std::optional<fs::path> Variable(const wchar_t* name) {
  const DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
  if (length == 0) return std::nullopt;
  std::wstring value(length, L'\0');
  const DWORD written = GetEnvironmentVariableW(name, value.data(), length);
  if (written == 0 || written >= length) return std::nullopt;
  value.resize(written);
  return fs::path(value);
}

// The folder of the running program, where its installer puts the font beside it.
std::optional<fs::path> ProgramFolder() {
  std::wstring file(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
    if (length == 0) return std::nullopt;
    if (length < file.size()) return fs::path(file.substr(0, length)).parent_path();
    file.resize(file.size() * 2);
  }
}

}  // namespace

// The fonts installed for everyone, those installed for the user alone (Windows 10 on),
// then the one shipped beside the program.
std::vector<std::string> StandardFolders() {
  std::vector<std::string> folders;
  if (const std::optional<fs::path> windows = Variable(L"WINDIR")) {
    folders.push_back(Utf8(*windows / L"Fonts"));
  }
  if (const std::optional<fs::path> local = Variable(L"LOCALAPPDATA")) {
    folders.push_back(Utf8(*local / L"Microsoft" / L"Windows" / L"Fonts"));
  }
  if (const std::optional<fs::path> program = ProgramFolder()) folders.push_back(Utf8(*program));
  return folders;
}

// Windows keeps no other list of font files than its folders.
std::optional<std::string> FileThroughFontconfig(const std::string& /*family*/) {
  return std::nullopt;
}

}  // namespace twipkit::font_system
