// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/ProgramArguments.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "twipkit/host/sdl/NativeDesktop.h"

namespace twipkit {
namespace {

// Turns main's arguments into one request, with a refusal in words when they cannot be met. The
// constructor derives the name and the shell command from argv[0], then Read takes out the options
// that carry a value, wherever they stand, and judges what is left: nothing means run, and a lone
// --help or --version is answered. The environment's scale comes in later through
// TakeEnvironmentScale, which can still turn the request into a refusal.
constexpr const char* kNameless = "program";
// What ends a folder in the path a program is started by.
#if defined(_WIN32)
constexpr const char* kFolderEnds = "/\\";
#else
constexpr const char* kFolderEnds = "/";
#endif
constexpr const char* kVideoDriverOption = "--video-driver";
constexpr const char* kRecordOption = "--record";
constexpr const char* kRecordChecksumsOption = "--record-checksums";
constexpr const char* kScaleOption = "--scale";
// More frames between checksums than a session has would mean none.
constexpr int64_t kMostFramesBetweenChecksums = 1'000'000;

// An argument as it is shown inside a message: control characters would break its line.
std::string Shown(const std::string& argument) {
  std::string shown = argument;
  std::replace_if(
      shown.begin(), shown.end(),
      [](char c) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters; as unsigned they are 0x80 or more and stay.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
      },
      '?');
  return "\"" + shown + "\"";
}

}  // namespace

ProgramArguments::ProgramArguments(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int index = 0; argv != nullptr && index < argc && argv[index] != nullptr; ++index) {
    arguments.emplace_back(argv[index]);
  }
  // Started without even a name (an exec with no arguments), it still needs one to speak.
  const std::string started =
      arguments.empty() || arguments.front().empty() ? kNameless : arguments.front();
  // Started as /opt/bin/demo, the program is named demo in its messages, while command_ keeps the
  // whole path so that the user can type it.
  const size_t slash = started.find_last_of(kFolderEnds);
  name_ = slash == std::string::npos ? started : started.substr(slash + 1);
  command_ = native_desktop::CommandWord(started);
  if (!arguments.empty()) arguments.erase(arguments.begin());
  Read(arguments);
}

bool ProgramArguments::TakeOption(std::vector<std::string>& arguments, const std::string& option,
                                  std::string& value) {
  const auto found = std::find(arguments.begin(), arguments.end(), option);
  // An absent option is a success that leaves value as it was, so a caller that must tell it from
  // an empty value looks for the option first.
  if (found == arguments.end()) return true;
  if (found + 1 == arguments.end()) return false;
  // Whatever follows is the value, even if it looks like an option: --record --help names a file
  // called --help.
  value = *(found + 1);
  // One occurrence is taken. A repeated option stays behind, and Read refuses it as an unknown
  // argument.
  arguments.erase(found, found + 2);
  return true;
}

bool ProgramArguments::TakeScale(std::vector<std::string>& arguments) {
  // Asked before TakeOption erases the option. It lets an empty scale that was given reach
  // ReadScale, while an absent option passes.
  const bool asked = std::find(arguments.begin(), arguments.end(), kScaleOption) != arguments.end();
  std::string scale;
  if (!TakeOption(arguments, kScaleOption, scale)) {
    refusal_ = std::string(kScaleOption) + " needs a scale (" + DeviceScale::Names() + ")";
    return false;
  }
  return !asked || ReadScale(kScaleOption, scale);
}

bool ProgramArguments::ReadScale(const std::string& asker, const std::string& name) {
  scale_ = DeviceScale::Named(name);
  if (!scale_) refusal_ = asker + " takes one of " + DeviceScale::Names() + ", not " + Shown(name);
  return scale_.has_value();
}

bool ProgramArguments::TakeEnvironmentScale(const char* value) {
  // A scale from the command line stands over the environment's, whose value is then not even
  // checked.
  if (scale_ || value == nullptr || *value == '\0') return true;
  if (ReadScale("TWIPKIT_SCALE", value)) return true;
  // DesktopProgram asks for the request again after a failure here, and this is what makes it
  // print the refusal.
  asked_ = Request::kRefuse;
  return false;
}

bool ProgramArguments::TakeValues(std::vector<std::string>& arguments) {
  if (!TakeScale(arguments)) return false;
  if (!TakeOption(arguments, kVideoDriverOption, videoDriver_)) {
    refusal_ = std::string(kVideoDriverOption) + " needs the name of a driver (" +
               native_desktop::VideoDriverNames() + ")";
    return false;
  }
  // Looked up before the option is erased, to tell --record with an empty name, which is refused,
  // from no --record at all.
  const bool recordAsked =
      std::find(arguments.begin(), arguments.end(), kRecordOption) != arguments.end();
  if (!TakeOption(arguments, kRecordOption, recordPath_) || (recordAsked && recordPath_.empty())) {
    refusal_ = std::string(kRecordOption) + " needs the name of a file";
    return false;
  }
  std::string checksums;
  if (!TakeOption(arguments, kRecordChecksumsOption, checksums)) {
    refusal_ = std::string(kRecordChecksumsOption) + " needs a number of frames";
    return false;
  }
  // Without the option the default number of frames stays.
  if (checksums.empty()) return true;
  int64_t frames = -1;
  const char* end = checksums.data() + checksums.size();
  const auto read = std::from_chars(checksums.data(), end, frames);
  // All three tests are needed: "10x" is read as 10 but stops before the end, "-5" is read whole
  // but is negative, and 5000000000 fits 64 bits but passes the limit.
  if (read.ec != std::errc() || read.ptr != end || frames < 0 ||
      frames > kMostFramesBetweenChecksums) {
    refusal_ = std::string(kRecordChecksumsOption) + " takes a number of frames from 0 to " +
               std::to_string(kMostFramesBetweenChecksums) + ", not " + Shown(checksums);
    return false;
  }
  // The cast loses nothing, as frames is at most 1,000,000 by now.
  recordChecksums_ = static_cast<int32_t>(frames);
  return true;
}

void ProgramArguments::Read(std::vector<std::string> arguments) {
  // Values are taken first, so a wrong one is refused even beside --help, and a right one may
  // stand on either side of it.
  if (!TakeValues(arguments)) {
    asked_ = Request::kRefuse;
    return;
  }
  if (arguments.empty()) return;
  const std::string& first = arguments.front();
  if (first == "--help") {
    asked_ = Request::kHelp;
  } else if (first == "--version") {
    asked_ = Request::kVersion;
  } else {
    asked_ = Request::kRefuse;
    refusal_ = "unknown argument " + Shown(first);
    return;
  }
  // For --version extra the request was already set to kVersion and is turned back into a refusal
  // that names "extra".
  if (arguments.size() > 1) {
    asked_ = Request::kRefuse;
    refusal_ = first + " takes no other argument, not " + Shown(arguments[1]);
  }
}

std::string ProgramArguments::Usage() const {
  return "usage: " + name_ + " [" + kVideoDriverOption + " DRIVER] [" + kRecordOption + " FILE [" +
         kRecordChecksumsOption + " N]] [" + kScaleOption + " S] [--help | --version]";
}

}  // namespace twipkit
