// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/NativeDesktop.h"

#include <windows.h>

#include <algorithm>
#include <string_view>

#include "twipkit/host/sdl/SdlPlatform.h"

namespace twipkit::native_desktop {
namespace {

// A word the command prompt reads as itself, as one argument; anything else is quoted.
bool PromptReadsAsIs(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_-+./:\\").find(c) != std::string_view::npos;
  });
}

}  // namespace

void LowerThisThreadsPriority() { SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST); }

std::string DefaultVideoDrivers(bool /*waylandReachable*/) { return "windows"; }

std::string NoDisplayReason() {
  return std::string("cannot open the Windows desktop (SDL: ") + SDL_GetError() + ")";
}

// In double quotes, as a program splits its command line: a quote inside is escaped with a
// backslash, and the backslashes before it, or before the closing quote, are doubled.
std::string CommandWord(const std::string& word) {
  if (PromptReadsAsIs(word)) return word;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (const char c : word) {
    if (c == '"') quoted.append(backslashes + 1, '\\');
    backslashes = c == '\\' ? backslashes + 1 : 0;
    quoted += c;
  }
  quoted.append(backslashes, '\\');
  return quoted + "\"";
}

std::string VideoDriverNames() { return "windows"; }

// There is no other desktop to run it on: the window shows on this one once SDL is asked
// for its own driver, over whatever SDL_VIDEODRIVER names.
std::string ShowCommand(const std::string& command) { return command + " --video-driver windows"; }

std::string NoDisplayAdvice(const std::string& showCommand) {
  return "to show its window on the Windows desktop: " + showCommand;
}

std::string VideoDriverHelp() {
  return "  --video-driver DRIVER  show the window through SDL's DRIVER instead of the Windows\n"
         "                         desktop's own (windows)\n";
}

// The Windows desktop outlives every window on it: no display goes away under a program.
std::string EndingHelp(const std::string& showCommand) {
  return "Without a desktop to show its window on (SDL_VIDEODRIVER naming a driver that shows\n"
         "none, say), without its font or given an argument it does not take, it says why on\n"
         "one line and ends with status " +
         std::to_string(kNoDisplayStatus) + ". To show its window on the Windows desktop:\n" +
         showCommand + "\n";
}

// Windows shows every window it is asked to: SDL's own words say enough.
std::string NotMapped(SDL_Window* /*window*/) { return {}; }

std::string VisualOf(SDL_Window* /*window*/) { return {}; }

}  // namespace twipkit::native_desktop
