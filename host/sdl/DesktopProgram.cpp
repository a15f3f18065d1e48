// SPDX-License-Identifier: MIT
#include "twipkit/host/sdl/DesktopProgram.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <utility>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/record/RecordingError.h"
#include "twipkit/host/sdl/DesktopScale.h"
#include "twipkit/host/sdl/NativeDesktop.h"

namespace twipkit {
namespace {

// Finding and opening the font needs nothing from the display, so it is done while SDL
// opens it. The system often runs a new thread on the core of the thread that made it, and
// two busy threads on one core only take turns, so this one runs at a lower priority: it
// yields while SDL's start-up computes and works while SDL waits for the display server or
// for the programs it starts.
//
// Finds and opens the default font on a thread, to be done while SDL opens the display. A
// font that cannot be found is left in the future, for the program to report.
std::future<void> PrepareDefaultFont() {
  return std::async(std::launch::async, [] {
    native_desktop::LowerThisThreadsPriority();
    static_cast<void>(Font::Default());
  });
}

// Written with stdio: iostreams would bring the C++ locale machinery into every program
// for these few lines, most of its code and part of its start-up.
void Print(const std::string& text, std::FILE* stream) { std::fputs(text.c_str(), stream); }

}  // namespace

DesktopProgram::DesktopProgram(int argc, const char* const* argv, ProgramAbout about)
    : arguments_(argc, argv),
      about_(std::move(about)),
      showCommand_(native_desktop::ShowCommand(arguments_.Command())) {}

DesktopProgram::DesktopProgram(const std::string& name, const std::string& virtualDisplayCommand)
    : arguments_(1, std::array{name.c_str()}.data()), showCommand_(virtualDisplayCommand) {}

DesktopProgram::~DesktopProgram() {
  if (displayOpened_) SdlPlatform::CloseDisplay();
}

bool DesktopProgram::Start() {
  if (!Answer() || !AskedScale() || !OpenRecording() || !OpenDisplay()) return false;
  scale_ = DesktopScale::Now(arguments_.Scale());
  return true;
}

bool DesktopProgram::AskedScale() {
  if (arguments_.TakeEnvironmentScale(std::getenv("TWIPKIT_SCALE"))) return true;
  return Answer();
}

bool DesktopProgram::OpenRecording() {
  std::string path = arguments_.RecordPath();
  if (path.empty()) {
    const char* named = std::getenv("TWIPKIT_RECORD");
    if (named != nullptr) path = named;
  }
  if (path.empty()) return true;
  try {
    recording_ = std::make_unique<RecordingWriter>(path);
  } catch (const RecordingError& error) {
    Say(error.what());
    status_ = kUsageStatus;
    return false;
  }
  return true;
}

int DesktopProgram::Finish(int status) {
  if (!recording_) return status;
  const std::string error = recording_->Close();
  if (error.empty()) return status;
  Say(error);
  return status == 0 ? 1 : status;
}

bool DesktopProgram::Answer() {
  switch (arguments_.Asked()) {
    case ProgramArguments::Request::kRun:
      return true;
    case ProgramArguments::Request::kHelp:
      Print(Help(), stdout);
      break;
    case ProgramArguments::Request::kVersion:
      Print(arguments_.Name() + " " +
                (about_.version.empty() ? "(no version given)" : about_.version) + "\n",
            stdout);
      break;
    case ProgramArguments::Request::kRefuse:
      Say(arguments_.Refusal() + "; " + arguments_.Usage());
      status_ = kUsageStatus;
      break;
  }
  return false;
}

bool DesktopProgram::OpenDisplay() {
  std::future<void> font = PrepareDefaultFont();
  displayOpened_ = true;
  if (!SdlPlatform::OpenDisplay(arguments_.Name(), arguments_.VideoDriver())) {
    Say(SdlPlatform::NoDisplayReason() + "; " + native_desktop::NoDisplayAdvice(showCommand_));
    status_ = kNoDisplayStatus;
    return false;
  }
  // The window's first widget needs the font: waiting here, before there is a window,
  // ends a program without one at once instead of on a half-made window.
  try {
    font.get();
  } catch (const FontError& error) {
    Say(error.what());
    status_ = kNoFontStatus;
    return false;
  }
  return true;
}

void DesktopProgram::Say(const std::string& line) const {
  Print(arguments_.Name() + ": " + line + "\n", stderr);
}

std::string DesktopProgram::Help() const {
  const std::string summary = about_.summary.empty() ? "" : about_.summary + "\n\n";
  return arguments_.Usage() + "\n\n" + summary + native_desktop::VideoDriverHelp() +
         "  --record FILE          record the session in FILE, to replay it without a display\n"
         "                         (twipkit-snapshot --replay FILE OUT.png); TWIPKIT_RECORD=FILE\n"
         "                         in the environment does the same\n"
         "  --record-checksums N   give every Nth frame of the recording its checksum, which\n"
         "                         the replay compares (default " +
         std::to_string(ProgramArguments::kDefaultRecordChecksums) +
         ", 0 for none)\n"
         "  --scale S              draw the window S times the size, S one of " +
         DeviceScale::Names() +
         "\n"
         "                         (default: the desktop's own); TWIPKIT_SCALE=S in the\n"
         "                         environment does the same\n"
         "  --help                 show this help and end\n"
         "  --version              show the program's name and version and end\n\n" +
         native_desktop::EndingHelp(showCommand_);
}

}  // namespace twipkit
