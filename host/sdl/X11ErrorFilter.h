// SPDX-License-Identifier: MIT
#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace twipkit::x11_error_filter {

// Xlib's default error handler ends the program with status 1. Two errors are no fault of
// ours and are dropped; every other goes to the handler this one replaces.
// - SDL wakes its event wait by sending a message to one of its windows over a second X
//   connection; when that window is destroyed before the server handles the message, the
//   server answers BadWindow.
// - Another client may destroy one of our windows (a window manager's kill, `xdotool
//   windowclose`); every later request on it, SDL's own among them, answers BadWindow.
//   Such a window counts as gone, and the platform closes it as if its user had.
// The filter must be installed before SDL_Init: SDL puts back the handler it found there
// before it closes its connections. Installing it again does nothing.
void TolerateMessagesToDestroyedWindows();

// When the connection to the X server breaks (the server ended or was killed), Xlib's
// default handler prints lines of its own and ends with exit(), whose handlers may talk to
// the server again. This one writes one line naming the program and the display and ends
// the process at once with status. Install it before SDL_Init, as the filter; installing it
// again only changes the program and the status.
void EndOnLostConnection(const std::string& program, int status);

// Makes the filter treat errors naming this window as a sign that it is gone. Windows stay
// watched for the life of the process: an error may arrive after the window was closed.
void Watch(SDL_Window* window);
// Whether a watched window was destroyed by someone else, as an error or its destruction
// notice showed; false for windows not on X.
bool Gone(SDL_Window* window);
// Takes note of X's notice that a window was destroyed, from an SDL system event.
void NoticeDestroyed(const SDL_SysWMmsg& message);
// Readies window for SDL_DestroyWindow. SDL hides a shown window first and waits for the
// server's unmap notice; of a window someone else destroyed, that notice may have been
// taken in already or never come, and the wait would last for ever. One is put first in
// the queue for a gone window; others are left alone.
void PrepareDestroy(SDL_Window* window);

}  // namespace twipkit::x11_error_filter
