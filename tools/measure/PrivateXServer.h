// SPDX-License-Identifier: MIT
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <string>

#include "twipkit/tools/measure/ChildProcess.h"

namespace twipkit::measure {

// An Xvfb of the tool's own on a display number the server picks, 1920 x 1080 at 24 bits,
// with the tool's connection to it; both end with the object. While it lasts, an error on
// any connection is ignored rather than ending the tool.
class PrivateXServer {
 public:
  // Throws std::runtime_error when the server does not answer within the time given.
  explicit PrivateXServer(std::chrono::milliseconds startTimeout);
  ~PrivateXServer();
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;

  // As DISPLAY names it: ":N".
  const std::string& Name() const { return name_; }
  ::Display* Display() const { return display_; }

 private:
  static std::string ReadDisplayNumber(int fd, std::chrono::milliseconds timeout,
                                       ChildProcess& server);

  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  ::Display* display_ = nullptr;
  XErrorHandler previousErrorHandler_ = nullptr;
};

}  // namespace twipkit::measure
