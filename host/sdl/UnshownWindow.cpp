// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/UnshownWindow.h"

#include <unistd.h>

#include <utility>

#include "twipkit/host/sdl/NativeDesktop.h"
#include "twipkit/host/sdl/SdlPlatform.h"

namespace twipkit::unshown_window {
namespace {

// Writes a line under the program's name on stderr and, for End, leaves the process. The name is a
// function-local static that NameProgram replaces without a lock, so it must be set before another
// thread can call Warn or End. NotShown and CannotDraw only build the reason that is passed to
// End.
std::string& Program() {
  static std::string program = "twipkit";
  return program;
}

}  // namespace

void NameProgram(std::string program) { Program() = std::move(program); }

void Warn(const std::string& line) {
  // Built whole first so that the line goes out in a single write.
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
  const std::string notMapped = native_desktop::NotMapped(window);
  if (!notMapped.empty()) return notMapped + within;
  const char* driver = SDL_GetCurrentVideoDriver();
  return std::string("SDL's \"") + (driver != nullptr ? driver : "") +
         "\" video driver did not show its window" + within;
}

std::string CannotDraw(SDL_Window* window) {
  // SDL's error is read before VisualOf is called, since a later SDL failure would replace it.
  std::string reason = std::string("SDL cannot draw in its window: ") + SDL_GetError();
  const std::string visual = native_desktop::VisualOf(window);
  if (!visual.empty()) reason += " (" + visual + ")";
  return reason;
}

}  // namespace twipkit::unshown_window
