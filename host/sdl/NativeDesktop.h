// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <string>

// What the desktop program needs to know of the system's own desktop beyond what SDL says:
// X11 (NativeDesktop.cpp) or Windows (windows/NativeDesktop.cpp), one chosen at build time.
namespace twipkit::native_desktop {

// Lowers the calling thread's priority below the other threads of the program.
void LowerThisThreadsPriority();

// The video drivers SDL tries in turn when none was asked for.
std::string DefaultVideoDrivers(bool waylandReachable);

// Why SDL opened no display, when neither the driver asked for nor Wayland explains it.
std::string NoDisplayReason();

// As `the window manager of the X display ":1" did not map its window`; empty when the
// system names no one for a window that is never shown.
std::string NotMapped(SDL_Window* window);

// word written so that the system's shell reads it back as one word, unchanged: the
// program's path in a command the user is told to type.
std::string CommandWord(const std::string& word);

// The drivers --video-driver is for, as the user is told them, as "x11, wayland".
std::string VideoDriverNames();

// The command that shows the window of the program started by command where there is no
// display: on X11 under a virtual one.
std::string ShowCommand(const std::string& command);

// What the line that says there is no display goes on with, after the reason: how to show
// the window with showCommand.
std::string NoDisplayAdvice(const std::string& showCommand);

// The lines of --help on the --video-driver option.
std::string VideoDriverHelp();

// The last lines of --help: how the program ends when it cannot show its window, or loses
// its display, and how to show it with showCommand.
std::string EndingHelp(const std::string& showCommand);

// As `the X display ":1" gives it a TrueColor visual of depth 8, masks 0x7 0x38 0xc0`;
// empty when the system says nothing of how window is drawn.
std::string VisualOf(SDL_Window* window);

}  // namespace twipkit::native_desktop
