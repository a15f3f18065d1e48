#pragma once

namespace twipkit::x11_error_filter {

// SDL wakes its event wait by sending a message to one of its windows over a second X
// connection. When that window is destroyed before the server handles the message, the
// server answers BadWindow, and Xlib's default error handler ends the program with status
// 1, usually at SDL_Quit. A message to a window that is gone has nobody to read it, so
// this installs, once per process, a handler that drops exactly that error and passes
// every other to the handler it replaces. It must run before SDL_Init: SDL puts back the
// handler it found there before it closes its connections.
void TolerateMessagesToDestroyedWindows();

}  // namespace twipkit::x11_error_filter
