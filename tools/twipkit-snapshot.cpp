// SPDX-License-Identifier: MIT
// Builds one of twipkit's windows on the headless platform, replays pointer, wheel and key
// actions and writes the window as a PNG file.
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "twipkit/Version.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/OutputFile.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/tools/snapshot/SnapshotReplay.h"
#include "twipkit/tools/snapshot/SnapshotScript.h"
#include "twipkit/tools/snapshot/SnapshotWindows.h"

namespace {

// Reads the command line in a fixed order: first a mode that answers on its own (help, replay or
// version), then the window and scale options, then the output file, and everything after that as
// actions. Only when these are accepted does it parse the actions, open the chosen window on a
// headless host, replay the actions on it and write the picture. Each refusal prints one message
// and ends with the status the help text promises.
constexpr const char* kUsageHead =
    "usage: twipkit-snapshot [--window NAME] [--scale S] OUTPUT.png [ACTION...]\n"
    "       twipkit-snapshot --replay FILE OUTPUT.png [OPTION...]\n"
    "       twipkit-snapshot --help | --version\n"
    "\n"
    "Opens a window without a display, runs its Load, replays the pointer, wheel and key\n"
    "actions in order and writes the window to OUTPUT.png. A file is replaced only once the\n"
    "whole picture is written; a device or a FIFO (/dev/stdout in a pipe) is written in\n"
    "place, whatever its name. With --scale S (1, 1.25, 1.5, 2 or 3) the picture is the\n"
    "window as a desktop at that scale shows it, S times the size; the actions' places stay\n"
    "the window's own pixels.\n"
    "\n"
    "Windows (NAME); a control's window holds it alone, 10 pixels in from its edges:\n";

constexpr const char* kUsageTail =
    "\n"
    "Actions (X, Y in pixels from the window's client area; BUTTON left, right or middle,\n"
    "left when left out):\n"
    "  press:X,Y[,BUTTON]    move there and press the button\n"
    "  move:X,Y              move there with the buttons as they are\n"
    "  release:X,Y[,BUTTON]  move there and release the button\n"
    "  wait:MS               let MS milliseconds of timers run (at most 60000)\n"
    "  wheel:X,Y,N           move there and turn the wheel N notches away from you\n"
    "                        (toward you when negative, fractions add up; at most 1000)\n"
    "  key:NAME              press a key for the focused control: up, down, left, right,\n"
    "                        home, end, pageup, pagedown, enter, escape, tab, backspace,\n"
    "                        delete, f4, after shift+, ctrl+ or alt+ as wanted (alt+down,\n"
    "                        ctrl+a); a single character types itself\n"
    "\n"
    "Example: twipkit-snapshot held.png press:546,290 wait:300\n"
    "         twipkit-snapshot picked.png wheel:120,100,-3 key:alt+down key:down key:enter\n"
    "         twipkit-snapshot --window control-combo open.png press:157,19 release:157,19\n"
    "\n"
    "Ends with status 0 once the picture is written, 1 when it cannot be written, 2 for\n"
    "arguments it does not take and when the default font is not installed.\n";

// The windows' names in a column wide enough for the longest.
constexpr size_t kNameColumn = 25;

// Lists the windows straight from the table, so a new entry shows up in the help by itself. The
// longest name, control-vscrollbar-dr, takes 23 characters with its indent and gets two spaces.
std::string Usage() {
  std::string usage = kUsageHead;
  const auto& windows = twipkit::SnapshotWindows::All();
  for (const auto& window : windows) {
    const std::string name = "  " + window.name;
    // A name too long for the column still gets one space. The default is recognised by its
    // address, which works because the loop variable is a reference into the table.
    usage += name + std::string(name.size() < kNameColumn ? kNameColumn - name.size() : 1, ' ') +
             window.shows + (&window == &windows.front() ? " (the default)" : "") + "\n";
  }
  return usage + kUsageTail + "\nReplaying a recorded session:\n" +
         twipkit::SnapshotReplay::Usage();
}

// The file is a PNG, so its name says so; any other name would mislead whoever opens it.
bool IsPngName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.size() <= 4) return false;
  std::string extension = name.substr(name.size() - 4);
  // Taken as unsigned char because tolower is undefined for negative values other than EOF, which
  // a plain char can hold in a non-ASCII name.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".png";
}

// Returns the status it was given, so that main can report and leave in one statement.
int Fail(const std::string& message, int status) {
  std::cerr << "twipkit-snapshot: " << message << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << Usage();
    return 0;
  }
  // Recognised only as the first argument; the replay gets everything after it and its result
  // becomes the exit status.
  if (!args.empty() && args[0] == "--replay") {
    return twipkit::SnapshotReplay::Run(std::vector<std::string>(args.begin() + 1, args.end()));
  }
  if (!args.empty() && args[0] == "--version") {
    std::cout << "twipkit-snapshot " << TWIPKIT_VERSION_STRING << "\n";
    return 0;
  }
  std::string windowName = twipkit::SnapshotWindows::All().front().name;
  twipkit::DeviceScale scale;
  // Takes options in pairs from the front until something else comes up, in either order. A
  // repeated option overrides the earlier one, and one placed after the output file is handed to
  // the script as an action.
  while (!args.empty() && (args[0] == "--window" || args[0] == "--scale")) {
    const bool window = args[0] == "--window";
    if (args.size() < 2) {
      return Fail(window ? "--window needs a name: " + twipkit::SnapshotWindows::NameList()
                         : "--scale needs a scale: " + twipkit::DeviceScale::Names(),
                  2);
    }
    if (window) {
      windowName = args[1];
    } else if (const auto named = twipkit::DeviceScale::Named(args[1])) {
      scale = *named;
    } else {
      return Fail(
          "--scale takes one of " + twipkit::DeviceScale::Names() + ", not '" + args[1] + "'", 2);
    }
    args.erase(args.begin(), args.begin() + 2);
  }
  // Looked up after the loop, so only the last name given has to exist.
  const twipkit::SnapshotWindows::Entry* window = twipkit::SnapshotWindows::Find(windowName);
  if (window == nullptr) {
    return Fail("no window named '" + windowName + "': " + twipkit::SnapshotWindows::NameList(), 2);
  }
  // A leading dash here means an option the loop did not take, so it is refused rather than used
  // as a file name.
  if (args.empty() || args[0].empty() || args[0][0] == '-') {
    return Fail("needs an output file (see --help)", 2);
  }
  // A device or a FIFO keeps no name for what it was given.
  if (!twipkit::output_file::WrittenInPlace(args[0]) && !IsPngName(args[0])) {
    return Fail("writes PNG files only: name the output *.png", 2);
  }
  // The actions are parsed before the host is made, so a mistake in them ends the run before any
  // window opens. The picture is written last, from the state the replay left.
  try {
    const auto script =
        twipkit::SnapshotScript::Parse(std::vector<std::string>(args.begin() + 1, args.end()));
    twipkit::HeadlessHost env;
    twipkit::Window& opened = window->open(env.Host());
    script.Replay(env, opened);
    env.Snapshot(opened, args[0], scale);
  } catch (const twipkit::ScriptError& error) {
    return Fail(std::string(error.what()) + " (see --help)", 2);
  } catch (const twipkit::PictureError& error) {
    // Status 1 is kept for the picture; bad actions and a font error both give 2.
    return Fail(error.what(), 1);
  } catch (const twipkit::FontError& error) {
    return Fail(error.what(), 2);
  }
  return 0;
}
