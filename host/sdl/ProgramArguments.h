// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "twipkit/Export.h"

namespace twipkit {

// What a desktop program's command line asks of it: to show its window, to say how it is
// used or which version it is, or something it does not do.
class TWIPKIT_API ProgramArguments {
 public:
  enum class Request { kRun, kHelp, kVersion, kRefuse };

  // From main's arguments; argv[0] is how the program was started. Entries past a null one
  // are not read.
  ProgramArguments(int argc, const char* const* argv);

  Request Asked() const { return asked_; }
  // Why the arguments were refused, in words for the user; empty unless they were.
  const std::string& Refusal() const { return refusal_; }
  // The program's name for the start of its messages: the last part of argv[0].
  const std::string& Name() const { return name_; }
  // argv[0] written so that a shell starts the same program with it.
  const std::string& Command() const { return command_; }
  // The SDL video driver asked for with --video-driver (x11, wayland); empty when none was.
  const std::string& VideoDriver() const { return videoDriver_; }
  // The line that says which arguments the program takes.
  std::string Usage() const;

 private:
  void Read(std::vector<std::string> arguments);
  // Takes --video-driver and its name out of arguments; false when the name is missing.
  bool TakeVideoDriver(std::vector<std::string>& arguments);

  Request asked_ = Request::kRun;
  std::string refusal_;
  std::string name_;
  std::string command_;
  std::string videoDriver_;
};

}  // namespace twipkit
