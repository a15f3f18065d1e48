// Builds the demonstration window on the headless platform, replays pointer, wheel and key
// actions and writes the window as a PNG file.
#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "host/headless/HeadlessHost.h"
#include "host/pixels/Font.h"
#include "host/pixels/Picture.h"
#include "tools/snapshot/SnapshotScript.h"

namespace {

constexpr const char* kUsage =
    "usage: twipkit-snapshot OUTPUT.png [ACTION...]\n"
    "\n"
    "Opens the demonstration window without a display, runs its Load, replays the\n"
    "pointer, wheel and key actions in order and writes the window to OUTPUT.png.\n"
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
    "         twipkit-snapshot scrolled.png wheel:120,100,-3 key:tab key:tab key:pagedown\n";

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
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  if (args.empty() || args[0].empty() || args[0][0] == '-') {
    return Fail("needs an output file (see --help)", 2);
  }
  if (!IsPngName(args[0])) return Fail("writes PNG files only: name the output *.png", 2);
  try {
    const auto script =
        twipkit::SnapshotScript::Parse(std::vector<std::string>(args.begin() + 1, args.end()));
    twipkit::HeadlessHost env;
    twipkit::Form1& window = env.Open<twipkit::Form1>();
    script.Replay(env, window);
    env.Snapshot(window, args[0]);
  } catch (const twipkit::ScriptError& error) {
    return Fail(std::string(error.what()) + " (see --help)", 2);
  } catch (const twipkit::PictureError& error) {
    return Fail(error.what(), 1);
  } catch (const twipkit::FontError& error) {
    return Fail(error.what(), 1);
  }
  return 0;
}
