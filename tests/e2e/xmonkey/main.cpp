// SPDX-License-Identifier: MIT
// twipkit-xmonkey: drives a twipkit window on a real X display with seeded random input and
// fails when the pointer is held after every button has gone up, or when the program ends
// or writes to stderr. Started by tests/e2e/real-monkey.sh, which runs the program first.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "OtherClient.h"
#include "ProgramWatch.h"
#include "WindowLayout.h"
#include "XMonkey.h"

namespace {

using twipkit::xmonkey::FindLayout;
using twipkit::xmonkey::OtherClient;
using twipkit::xmonkey::ProgramWatch;
using twipkit::xmonkey::XMonkey;

constexpr const char* kUsage =
    "usage: twipkit-xmonkey --window demo|gallery --xid WINDOW --pid PID [--stderr FILE]\n"
    "                       [--seed N] [--actions N] [--seconds S] [--mix KIND=WEIGHT,...]\n";

struct Options {
  const char* window = nullptr;
  unsigned long long xid = 0;
  unsigned long long pid = 0;
  const char* stderr_path = "";
  unsigned long long seed = 1;
  unsigned long long actions = std::numeric_limits<long>::max();
  double seconds = std::numeric_limits<double>::infinity();
  std::string mix;
};

// A whole number, in any base strtoull knows (a window id often comes in hex).
bool ParseNumber(const char* text, unsigned long long& number) {
  char* end = nullptr;
  number = std::strtoull(text, &end, 0);
  return *text != '\0' && *text != '-' && *end == '\0';
}

bool ParseSeconds(const char* text, double& seconds) {
  char* end = nullptr;
  seconds = std::strtod(text, &end);
  return *text != '\0' && *end == '\0' && seconds > 0.0;
}

bool ParseOption(std::string_view name, const char* value, Options& options) {
  if (name == "--window") options.window = value;
  if (name == "--stderr") options.stderr_path = value;
  if (name == "--mix") options.mix = value;
  if (name == "--window" || name == "--stderr" || name == "--mix") return true;
  if (name == "--seconds") return ParseSeconds(value, options.seconds);
  if (name == "--xid") return ParseNumber(value, options.xid);
  if (name == "--pid") return ParseNumber(value, options.pid);
  if (name == "--seed") return ParseNumber(value, options.seed);
  if (name == "--actions") return ParseNumber(value, options.actions);
  return false;
}

bool Parse(int argc, char** argv, Options& options) {
  if (argc % 2 != 1) return false;
  for (int i = 1; i < argc; i += 2) {
    if (!ParseOption(argv[i], argv[i + 1], options)) return false;
  }
  return options.window != nullptr && options.xid != 0 && options.pid > 0 &&
         options.pid <= static_cast<unsigned long long>(std::numeric_limits<pid_t>::max()) &&
         options.xid <= std::numeric_limits<unsigned long>::max();
}

// "drag=0,steal=20": each kind named gets its weight; false for an unknown kind, a weight
// that is not a number or a mix that leaves nothing to do.
bool Mix(const std::string& mix, XMonkey& monkey) {
  std::istringstream entries(mix);
  std::string entry;
  while (std::getline(entries, entry, ',')) {
    const std::size_t equals = entry.find('=');
    unsigned long long weight = 0;
    if (equals == std::string::npos || !ParseNumber(entry.c_str() + equals + 1, weight) ||
        weight > 1000 ||
        !monkey.Weigh(std::string_view(entry).substr(0, equals), static_cast<int>(weight))) {
      return false;
    }
  }
  return monkey.AnyWeight();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const auto* layout = FindLayout(options.window);
  if (layout == nullptr) {
    std::fprintf(stderr, "twipkit-xmonkey: no window called %s\n", options.window);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  if (display == nullptr ||
      !XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    std::fprintf(stderr, "twipkit-xmonkey: no display with the XTEST extension\n");
    if (display != nullptr) XCloseDisplay(display);
    return 2;
  }
  int status = 2;
  {
    OtherClient other;
    const ProgramWatch watch(static_cast<pid_t>(options.pid), options.stderr_path);
    if (other.Connected()) {
      XMonkey monkey({display, layout, static_cast<::Window>(options.xid), options.seed, &watch},
                     other);
      const long actions = static_cast<long>(std::min<unsigned long long>(
          options.actions, static_cast<unsigned long long>(std::numeric_limits<long>::max())));
      if (Mix(options.mix, monkey)) {
        status = monkey.Run(actions, std::chrono::duration<double>(options.seconds));
      } else {
        std::fprintf(stderr, "twipkit-xmonkey: cannot weigh the actions as '%s'\n",
                     options.mix.c_str());
      }
    }
  }
  XCloseDisplay(display);
  return status;
}
