// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/UnshownWindow.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <utility>

#include "twipkit/host/sdl/SdlPlatform.h"
#include "twipkit/host/sdl/Xlib.h"

namespace twipkit::unshown_window {
namespace {

using GetWindowAttributes = Status (*)(Display*, ::Window, XWindowAttributes*);

// By the values of X's visual classes, StaticGray (0) to DirectColor (5).
constexpr std::array<const char*, 6> kClassNames = {"StaticGray",  "GrayScale", "StaticColor",
                                                    "PseudoColor", "TrueColor", "DirectColor"};

std::string& Program() {
  static std::string program = "twipkit";
  return program;
}

std::string ClassName(int visualClass) {
  return visualClass >= 0 && static_cast<size_t>(visualClass) < kClassNames.size()
             ? kClassNames[static_cast<size_t>(visualClass)]
             : "class " + std::to_string(visualClass);
}

// As `the X display ":1" gives it a TrueColor visual of depth 8, masks 0x7 0x38 0xc0`;
// empty when window is not on X.
std::string VisualOf(SDL_Window* window) {
  static const auto getWindowAttributes = xlib::Load<GetWindowAttributes>("XGetWindowAttributes");
  Display* display = xlib::DisplayOf(window);
  XWindowAttributes attributes{};
  if (display == nullptr || getWindowAttributes == nullptr ||
      getWindowAttributes(display, xlib::WindowOf(window), &attributes) == 0 ||
      attributes.visual == nullptr) {
    return {};
  }
  const Visual& visual = *attributes.visual;
  std::array<char, 64> masks{};
  std::snprintf(masks.data(), masks.size(), "masks %#lx %#lx %#lx", visual.red_mask,
                visual.green_mask, visual.blue_mask);
  return std::string("the X display \"") + DisplayString(display) + "\" gives it a " +
         ClassName(visual.c_class) + " visual of depth " + std::to_string(attributes.depth) + ", " +
         masks.data();
}

}  // namespace

void NameProgram(std::string program) { Program() = std::move(program); }

void Warn(const std::string& line) {
  const std::string whole = Program() + ": " + line + "\n";
  // Nothing is left to do if even stderr is gone.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, whole.data(), whole.size());
}

void End(const std::string& reason, int status) {
  Warn(reason);
  _exit(status);
}

std::string NotShown(SDL_Window* window, std::chrono::seconds limit) {
  const std::string within = " within " + std::to_string(limit.count()) + " s";
  if (Display* display = xlib::DisplayOf(window)) {
    // Without a window manager the server maps a window at once.
    return std::string("the window manager of the X display \"") + DisplayString(display) +
           "\" did not map its window" + within;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  return std::string("SDL's \"") + (driver != nullptr ? driver : "") +
         "\" video driver did not show its window" + within;
}

std::string CannotDraw(SDL_Window* window) {
  std::string reason = std::string("SDL cannot draw in its window: ") + SDL_GetError();
  const std::string visual = VisualOf(window);
  if (!visual.empty()) reason += " (" + visual + ")";
  return reason;
}

}  // namespace twipkit::unshown_window
