// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "twipkit/Export.h"
#include "twipkit/host/record/RecordingPlatform.h"
#include "twipkit/host/record/RecordingWriter.h"
#include "twipkit/host/runtime/Host.h"
#include "twipkit/host/sdl/ProgramArguments.h"
#include "twipkit/host/sdl/SdlPlatform.h"

namespace twipkit {

// Exit status when the default font is not installed, or cannot be opened.
inline constexpr int kNoFontStatus = 2;
// Exit status when the command line asks for something the program does not do.
inline constexpr int kUsageStatus = 2;

// What a program says of itself when asked with --help or --version; either may be left
// empty.
struct TWIPKIT_API ProgramAbout {
  std::string version;  // printed after the program's name by --version
  std::string summary;  // what the program shows, printed under the usage by --help
};

// A program that shows one window on the desktop until it is closed, recording the
// session when asked (--record FILE, or TWIPKIT_RECORD=FILE in its environment), at the desktop's
// scale or the one asked for (--scale S, or TWIPKIT_SCALE=S). Everything that
// keeps the window from showing is one line on stderr that names the program and the reason, and a
// status: an argument it does not take (kUsageStatus), no display (kNoDisplayStatus, with how to
// show the window: on X11 under a virtual display, on Windows through SDL's own driver), no
// default font (kNoFontStatus). Should the display go away while the window is open, the
// program ends with kLostDisplayStatus.
class TWIPKIT_API DesktopProgram {
 public:
  // Started with main's arguments: --help and --version are answered on stdout, anything
  // else is refused. The program's name is the last part of argv[0], and the command that
  // shows its window without a display is made of argv[0] as given.
  DesktopProgram(int argc, const char* const* argv, ProgramAbout about);
  // Started without arguments, with its name and the command that runs it under a virtual
  // display (on Windows, that shows it on the desktop).
  DesktopProgram(const std::string& name, const std::string& virtualDisplayCommand);
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // Shows window W until it is closed and returns its exit status, or the status that
  // ended the program before it could show it.
  template <typename W>
  int Run() {
    if (!Start()) return status_;
    SdlPlatform platform(scale_, !arguments_.Scale().has_value());
    std::optional<RecordingPlatform> recorder;
    if (recording_) recorder.emplace(platform, *recording_, arguments_.RecordChecksums());
    Host host(recorder ? static_cast<Platform&>(*recorder) : platform);
    return Finish(host.Run<W>());
  }

 private:
  // Answers the arguments, opens the display and waits for the default font; false, with
  // status_ set, when the program ends here.
  bool Start();
  bool Answer();
  // Takes the environment's TWIPKIT_SCALE unless --scale was given; false, with the
  // refusal said, when it is not a scale.
  bool AskedScale();
  bool OpenDisplay();
  // Opens the file that records the session, when one is asked for (--record, or the
  // environment's TWIPKIT_RECORD); false, with status_ set, when it cannot be written.
  bool OpenRecording();
  // Closes the recording; a recording that could not be written is said and ends the
  // program with status 1 if it would have ended well.
  int Finish(int status);
  // One line on stderr, after the program's name.
  void Say(const std::string& line) const;
  std::string Help() const;

  ProgramArguments arguments_;
  ProgramAbout about_;
  std::string showCommand_;
  bool displayOpened_ = false;
  // What the window is drawn at: the scale asked for, else the desktop's.
  DeviceScale scale_;
  std::unique_ptr<RecordingWriter> recording_;
  int status_ = 0;
};

// The body of main for a program that shows window W: DesktopProgram(argc, argv,
// about).Run<W>().
template <typename W>
int RunOnDesktop(int argc, const char* const* argv, const ProgramAbout& about = {}) {
  return DesktopProgram(argc, argv, about).Run<W>();
}

// The same for a program that takes no arguments, named program, whose user is told to run
// virtualDisplayCommand when there is no display.
template <typename W>
int RunOnDesktop(const std::string& program, const std::string& virtualDisplayCommand) {
  return DesktopProgram(program, virtualDisplayCommand).Run<W>();
}

}  // namespace twipkit
