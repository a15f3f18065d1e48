// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "twipkit/Export.h"
#include "twipkit/host/values/DeviceScale.h"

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
  // The SDL video driver asked for with --video-driver (x11, wayland; windows on Windows);
  // empty when none was.
  const std::string& VideoDriver() const { return videoDriver_; }
  // The file to record the session in (--record FILE); empty when none was named.
  const std::string& RecordPath() const { return recordPath_; }
  // Every how many frames the recording carries a checksum (--record-checksums N, 0 for
  // none).
  int32_t RecordChecksums() const { return recordChecksums_; }
  static constexpr int32_t kDefaultRecordChecksums = 10;
  // The scale asked for with --scale S; none when the desktop's is to be used.
  const std::optional<DeviceScale>& Scale() const { return scale_; }
  // Takes the scale the environment asks for (TWIPKIT_SCALE, value; nullptr or empty when
  // it does not), unless --scale asked for one; false, with the refusal, when it is not a
  // scale.
  bool TakeEnvironmentScale(const char* value);
  // The line that says which arguments the program takes.
  std::string Usage() const;

 private:
  void Read(std::vector<std::string> arguments);
  // Takes option and the value after it out of arguments into value; false when the value
  // is missing.
  static bool TakeOption(std::vector<std::string>& arguments, const std::string& option,
                         std::string& value);
  // Takes the options that come with a value; false, with the refusal, when one is wrong.
  bool TakeValues(std::vector<std::string>& arguments);
  bool TakeScale(std::vector<std::string>& arguments);
  // Reads the scale named by an option or variable; false, with the refusal, when it is not.
  bool ReadScale(const std::string& asker, const std::string& name);

  Request asked_ = Request::kRun;
  std::string refusal_;
  std::string name_;
  std::string command_;
  std::string videoDriver_;
  std::string recordPath_;
  int32_t recordChecksums_ = kDefaultRecordChecksums;
  std::optional<DeviceScale> scale_;
};

}  // namespace twipkit
