// SPDX-License-Identifier: MIT
// Builds one of twipkit's windows on the headless platform, replays pointer, wheel and key
// actions and writes the window as a PNG file.
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "twipkit/Version.h"
#include "twipkit/app/Form1.h"
#include "twipkit/app/Gallery.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/OutputFile.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/tools/snapshot/SnapshotScript.h"

namespace {

constexpr const char* kUsage =
    "usage: twipkit-snapshot [--window NAME] OUTPUT.png [ACTION...]\n"
    "       twipkit-snapshot --help | --version\n"
    "\n"
    "Opens a window without a display, runs its Load, replays the pointer, wheel and key\n"
    "actions in order and writes the window to OUTPUT.png. NAME is form1, the\n"
    "demonstration window (the default), or gallery, the gallery window. A file is replaced\n"
    "only once the whole picture is written; a device or a FIFO (/dev/stdout in a pipe) is\n"
    "written in place, whatever its name.\n"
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
    "\n"
    "Ends with status 0 once the picture is written, 1 when it cannot be written, 2 for\n"
    "arguments it does not take and when the default font is not installed.\n";

using WindowOpener = std::function<twipkit::Window&(twipkit::HeadlessHost&)>;

const std::map<std::string, WindowOpener>& Windows() {
  static const std::map<std::string, WindowOpener> windows = {
      {"form1",
       [](twipkit::HeadlessHost& env) -> twipkit::Window& { return env.Open<twipkit::Form1>(); }},
      {"gallery",
       [](twipkit::HeadlessHost& env) -> twipkit::Window& { return env.Open<twipkit::Gallery>(); }},
  };
  return windows;
}

// The file is a PNG, so its name says so; any other name would mislead whoever opens it.
bool IsPngName(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.size() <= 4) return false;
  std::string extension = name.substr(name.size() - 4);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".png";
}

int Fail(const std::string& message, int status) {
  std::cerr << "twipkit-snapshot: " << message << "\n";
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (!args.empty() && args[0] == "--version") {
    std::cout << "twipkit-snapshot " << TWIPKIT_VERSION_STRING << "\n";
    return 0;
  }
  std::string windowName = "form1";
  if (!args.empty() && args[0] == "--window") {
    if (args.size() < 2) return Fail("--window needs a name: form1 or gallery", 2);
    windowName = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  const auto opener = Windows().find(windowName);
  if (opener == Windows().end()) {
    return Fail("no window named '" + windowName + "': form1 or gallery", 2);
  }
  if (args.empty() || args[0].empty() || args[0][0] == '-') {
    return Fail("needs an output file (see --help)", 2);
  }
  // A device or a FIFO keeps no name for what it was given.
  if (!twipkit::output_file::WrittenInPlace(args[0]) && !IsPngName(args[0])) {
    return Fail("writes PNG files only: name the output *.png", 2);
  }
  try {
    const auto script =
        twipkit::SnapshotScript::Parse(std::vector<std::string>(args.begin() + 1, args.end()));
    twipkit::HeadlessHost env;
    twipkit::Window& window = opener->second(env);
    script.Replay(env, window);
    env.Snapshot(window, args[0]);
  } catch (const twipkit::ScriptError& error) {
    return Fail(std::string(error.what()) + " (see --help)", 2);
  } catch (const twipkit::PictureError& error) {
    return Fail(error.what(), 1);
  } catch (const twipkit::FontError& error) {
    return Fail(error.what(), 2);
  }
  return 0;
}
