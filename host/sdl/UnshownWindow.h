// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <chrono>
#include <string>

#include "twipkit/host/sdl/SdlPlatform.h"

// How a program ends when its window cannot be shown: as when there is no display at all,
// with one line on stderr and a status of its own, instead of running on with nothing to
// see.
namespace twipkit::unshown_window {

// Names the program in the line End writes; call it before any window opens.
void NameProgram(std::string program);

// Writes "program: reason" on stderr and ends the process at once with status: by default
// kNoDisplayStatus, kLostDisplayStatus for a display that went away. No exit
// handler runs, as none could be trusted while a display server or SDL holds the program;
// this may be called from any thread.
[[noreturn]] void End(const std::string& reason, int status = kNoDisplayStatus);

// Writes "program: line" on stderr, and the program goes on.
void Warn(const std::string& line);

// The reasons, in words: window was not shown within limit; SDL cannot draw in window (with
// SDL's error and, on X, the visual it was given).
std::string NotShown(SDL_Window* window, std::chrono::seconds limit);
std::string CannotDraw(SDL_Window* window);

}  // namespace twipkit::unshown_window
