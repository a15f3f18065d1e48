// SPDX-License-Identifier: MIT
#include "twipkit/tools/measure/PrivateXServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace twipkit::measure {
namespace {

// Closes both ends of a pipe, whichever way the constructor leaves.
struct Pipe {
  Pipe() {
    if (pipe2(fds, O_CLOEXEC) != 0) {
      throw std::runtime_error(std::string("cannot make a pipe: ") + strerror(errno));
    }
  }
  ~Pipe() {
    for (const int fd : fds) {
      if (fd >= 0) close(fd);
    }
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void CloseWriteEnd() {
    close(fds[1]);
    fds[1] = -1;
  }
  int fds[2] = {-1, -1};
};

// A program's window may be gone, or be input-only, by the time the tool asks about it: the
// errors that brings are expected and seen in what the calls return, where Xlib's default
// would end the tool.
int IgnoreError(::Display*, XErrorEvent*) { return 0; }

}  // namespace

PrivateXServer::PrivateXServer(std::chrono::milliseconds startTimeout) {
  Pipe number;
  server_ = std::make_unique<ChildProcess>(
      ChildProcess::Start{.command = {"Xvfb", "-displayfd", "3", "-screen", "0", "1920x1080x24",
                                      "-nolisten", "tcp", "-noreset"},
                          .environment = {},
                          .handedFd = number.fds[1]});
  number.CloseWriteEnd();
  name_ = ":" + ReadDisplayNumber(number.fds[0], startTimeout, *server_);
  display_ = XOpenDisplay(name_.c_str());
  if (display_ == nullptr) throw std::runtime_error("cannot connect to Xvfb on " + name_);
  previousErrorHandler_ = XSetErrorHandler(IgnoreError);
}

PrivateXServer::~PrivateXServer() {
  if (display_ == nullptr) return;
  XSync(display_, False);
  XSetErrorHandler(previousErrorHandler_);
  XCloseDisplay(display_);
}

// Xvfb writes the number once it listens, then a line break.
std::string PrivateXServer::ReadDisplayNumber(int fd, std::chrono::milliseconds timeout,
                                              ChildProcess& server) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string number;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd readable = {fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) == 0) {
      throw std::runtime_error("Xvfb did not start within " + std::to_string(timeout.count()) +
                               " ms");
    }
    char c = 0;
    const ssize_t got = read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      const std::string ending = server.Ending();
      throw std::runtime_error("Xvfb did not start" + (ending.empty() ? "" : ": " + ending));
    }
    if (c == '\n' && !number.empty()) return number;
    number += c;
  }
}

}  // namespace twipkit::measure
