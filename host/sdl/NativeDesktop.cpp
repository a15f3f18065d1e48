// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/NativeDesktop.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "twipkit/host/sdl/SdlPlatform.h"
#include "twipkit/host/sdl/Xlib.h"

namespace twipkit::native_desktop {
namespace {

using GetWindowAttributes = Status (*)(Display*, ::Window, XWindowAttributes*);

// Low enough to yield to a busy thread of the program, not so low as to starve.
constexpr int kLowerNice = 10;

// By the values of X's visual classes, StaticGray (0) to DirectColor (5).
constexpr std::array<const char*, 6> kClassNames = {"StaticGray",  "GrayScale", "StaticColor",
                                                    "PseudoColor", "TrueColor", "DirectColor"};

// The sign is tested before the cast, since a negative class would turn into a huge index. Class 4
// gives "TrueColor", while 7 lies past the table and gives "class 7".
std::string ClassName(int visualClass) {
  return visualClass >= 0 && static_cast<size_t>(visualClass) < kClassNames.size()
             ? kClassNames[static_cast<size_t>(visualClass)]
             : "class " + std::to_string(visualClass);
}

// A word the shell reads as itself; anything else is quoted.
bool ShellReadsAsIs(const std::string& word) {
  // An empty word has to be quoted, or it would vanish from the command. Bytes outside ASCII fail
  // the ranges too, so a path with accented letters is quoted.
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("_-+./:,=@%").find(c) != std::string_view::npos;
  });
}

}  // namespace

void LowerThisThreadsPriority() {
  // On Linux a thread id given with PRIO_PROCESS changes that thread alone, where 0 or the process
  // id would not say which worker is meant as plainly. The result is ignored: if the call fails,
  // the thread just runs on at the priority it had.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowerNice);
}

std::string DefaultVideoDrivers(bool waylandReachable) {
  // The order is the order of trial, so x11 is the fallback where Wayland answers. Without
  // Wayland, kmsdrm comes last, as it draws on the console with no display server.
  return waylandReachable ? "wayland,x11" : "x11,kmsdrm";
}

std::string NoDisplayReason() {
  const char* display = std::getenv("DISPLAY");
  // A DISPLAY that is set but empty names no server, so it is reported like one that is not set.
  if (display != nullptr && *display != '\0') {
    return std::string("cannot open the display \"") + display + "\"";
  }
  return "no display found (DISPLAY is not set)";
}

std::string CommandWord(const std::string& word) {
  if (ShellReadsAsIs(word)) return word;
  std::string quoted = "'";
  // Nothing can be escaped inside single quotes, so each quote in the word closes the string, adds
  // an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string VideoDriverNames() { return "x11, wayland"; }

// The command goes in as it stands, so its words must be quoted already, as CommandWord does for
// the program's path. With -a, xvfb-run picks a free display number itself.
std::string ShowCommand(const std::string& command) { return "xvfb-run -a " + command; }

std::string NoDisplayAdvice(const std::string& showCommand) {
  return "to run it on a virtual display: " + showCommand;
}

std::string VideoDriverHelp() {
  return "  --video-driver DRIVER  show the window through SDL's DRIVER (x11, wayland) instead\n"
         "                         of the desktop's own (Wayland where a compositor answers)\n";
}

std::string EndingHelp(const std::string& showCommand) {
  // One status is given for a missing display, a missing font and a refused argument, so this text
  // holds as long as kNoDisplayStatus, kNoFontStatus and kUsageStatus are equal.
  return "Without a display, without its font or given an argument it does not take, it says\n"
         "why on one line and ends with status " +
         std::to_string(kNoDisplayStatus) + "; should the display go away while its window is\n" +
         "open, with status " + std::to_string(kLostDisplayStatus) +
         ". To run it on a virtual display:\n" + showCommand + "\n";
}

std::string NotMapped(SDL_Window* window) {
  Display* display = xlib::DisplayOf(window);
  if (display == nullptr) return {};
  // Without a window manager the server maps a window at once.
  return std::string("the window manager of the X display \"") + DisplayString(display) +
         "\" did not map its window";
}

std::string VisualOf(SDL_Window* window) {
  // Looked up on the first call and kept for the rest of the run, a null result included.
  static const auto getWindowAttributes = xlib::Load<GetWindowAttributes>("XGetWindowAttributes");
  Display* display = xlib::DisplayOf(window);
  XWindowAttributes attributes{};
  // The order matters: the display and the function are tested before they are used, and the
  // visual is read after the call has filled attributes. XGetWindowAttributes returns 0 when it
  // fails.
  if (display == nullptr || getWindowAttributes == nullptr ||
      getWindowAttributes(display, xlib::WindowOf(window), &attributes) == 0 ||
      attributes.visual == nullptr) {
    return {};
  }
  const Visual& visual = *attributes.visual;
  std::array<char, 64> masks{};
  // The buffer fits the longest text: "masks " is 6 characters, three 64-bit masks take up to 18
  // each with their 0x, and two spaces part them, 62 in all plus the ending null.
  std::snprintf(masks.data(), masks.size(), "masks %#lx %#lx %#lx", visual.red_mask,
                visual.green_mask, visual.blue_mask);
  return std::string("the X display \"") + DisplayString(display) + "\" gives it a " +
         ClassName(visual.c_class) + " visual of depth " + std::to_string(attributes.depth) + ", " +
         masks.data();
}

}  // namespace twipkit::native_desktop
