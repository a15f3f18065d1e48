// SPDX-License-Identifier: MIT
// Measures a window program on an X server of its own: the time from its start to its
// first painted window, its idle CPU and wake-ups with the pointer outside the window and
// then still inside it, and its peak resident memory. Prints one line of figures:
//   twipkit-measure [--idle-seconds S] [--settle-seconds S] [--timeout-seconds S]
//                   PROGRAM [ARGS...]
#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "twipkit/tools/measure/ChildProcess.h"
#include "twipkit/tools/measure/FirstPaintWatch.h"
#include "twipkit/tools/measure/PrivateXServer.h"
#include "twipkit/tools/measure/ProcessUsage.h"

namespace twipkit::measure {
namespace {

constexpr auto kServerStart = std::chrono::milliseconds(10'000);
constexpr double kLongestSeconds = 3600;

struct Options {
  // Each of the two idle samples.
  double idleSeconds = 5;
  // Before each idle sample: the program finishes starting, or answers the pointer.
  double settleSeconds = 1;
  double timeoutSeconds = 20;
  std::vector<std::string> command;
};

struct Figures {
  FirstPaintWatch::FirstPaint paint;
  ProcessUsage::Rate outside;
  ProcessUsage::Rate inside;
  int64_t peakResidentKb = 0;
};

struct Point {
  int x = 0;
  int y = 0;
};

constexpr const char* kUsage =
    "usage: twipkit-measure [--idle-seconds S] [--settle-seconds S] [--timeout-seconds S] "
    "PROGRAM [ARGS...]";

// A count of seconds from 0 to an hour, or nothing.
std::optional<double> Seconds(const std::string& text) {
  double value = -1;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !(value >= 0 && value <= kLongestSeconds)) {
    return std::nullopt;
  }
  return value;
}

// Throws std::invalid_argument saying what is wrong.
Options Parse(const std::vector<std::string>& arguments) {
  Options options;
  const std::array<std::pair<const char*, double*>, 3> flags = {{
      {"--idle-seconds", &options.idleSeconds},
      {"--settle-seconds", &options.settleSeconds},
      {"--timeout-seconds", &options.timeoutSeconds},
  }};
  size_t at = 0;
  for (; at < arguments.size() && arguments[at].starts_with("--"); at += 2) {
    const auto flag = std::find_if(flags.begin(), flags.end(),
                                   [&](const auto& entry) { return arguments[at] == entry.first; });
    if (flag == flags.end()) throw std::invalid_argument("unknown option " + arguments[at]);
    const auto value = at + 1 < arguments.size() ? Seconds(arguments[at + 1]) : std::nullopt;
    if (!value) throw std::invalid_argument(arguments[at] + " needs seconds from 0 to 3600");
    *flag->second = *value;
  }
  options.command.assign(arguments.begin() + static_cast<std::ptrdiff_t>(at), arguments.end());
  if (options.command.empty()) throw std::invalid_argument("no program to measure");
  return options;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

void MovePointer(::Display* display, Point to) {
  XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, to.x, to.y);
  XSync(display, False);
}

// The window's middle, and a corner of the screen it does not cover, on the root window.
std::pair<Point, Point> InsideAndOutside(::Display* display, Window window) {
  XWindowAttributes attributes{};
  Window child = 0;
  Point at;
  if (!XGetWindowAttributes(display, window, &attributes) ||
      !XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &at.x, &at.y,
                             &child)) {
    throw std::runtime_error("the program's window is gone");
  }
  const auto covers = [&](Point point) {
    return point.x >= at.x && point.x < at.x + attributes.width && point.y >= at.y &&
           point.y < at.y + attributes.height;
  };
  const int right = DisplayWidth(display, DefaultScreen(display)) - 1;
  const int bottom = DisplayHeight(display, DefaultScreen(display)) - 1;
  for (const Point corner :
       {Point{0, 0}, Point{right, 0}, Point{0, bottom}, Point{right, bottom}}) {
    if (!covers(corner)) {
      return {{at.x + attributes.width / 2, at.y + attributes.height / 2}, corner};
    }
  }
  throw std::runtime_error("the program's window covers the whole screen");
}

// With the pointer put at a point and left still there.
ProcessUsage::Rate IdleWith(::Display* display, ChildProcess& program, Point pointer,
                            const Options& options) {
  MovePointer(display, pointer);
  Sleep(options.settleSeconds);
  const ProcessUsage usage(program.Pid());
  const ProcessUsage::Sample from = usage.Now();
  Sleep(options.idleSeconds);
  const ProcessUsage::Sample to = usage.Now();
  if (!program.Running()) throw std::runtime_error(program.Ending(" while idle"));
  return ProcessUsage::Between(from, to);
}

Figures Measure(const Options& options) {
  PrivateXServer server(kServerStart);
  MovePointer(server.Display(), {0, 0});
  std::optional<FirstPaintWatch> watch(std::in_place, server.Display());
  const auto start = std::chrono::steady_clock::now();
  ChildProcess program({.command = options.command,
                        .environment = {{"DISPLAY", server.Name()},
                                        {"SDL_VIDEODRIVER", "x11"},
                                        {"WAYLAND_DISPLAY", std::nullopt}}});
  Figures figures;
  figures.paint = watch->Wait(program, start,
                              std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::duration<double>(options.timeoutSeconds)));
  // The watch's reports of each repaint are not wanted while the program idles.
  watch.reset();
  const auto [inside, outside] = InsideAndOutside(server.Display(), figures.paint.window);
  figures.outside = IdleWith(server.Display(), program, outside, options);
  figures.inside = IdleWith(server.Display(), program, inside, options);
  figures.peakResidentKb = ProcessUsage(program.Pid()).PeakResidentKb();
  return figures;
}

void Print(const Figures& figures) {
  std::printf(
      "first_paint_ms=%.1f mapped_ms=%.1f peak_rss_mb=%.2f outside_cpu_percent=%.3f "
      "outside_wakeups_per_s=%.1f inside_cpu_percent=%.3f inside_wakeups_per_s=%.1f\n",
      figures.paint.painted.count(), figures.paint.mapped.count(),
      static_cast<double>(figures.peakResidentKb) / 1024, figures.outside.cpuPercent,
      figures.outside.wakeupsPerSecond, figures.inside.cpuPercent, figures.inside.wakeupsPerSecond);
}

}  // namespace
}  // namespace twipkit::measure

int main(int argc, char** argv) {
  using namespace twipkit::measure;
  try {
    const Options options = Parse(std::vector<std::string>(argv + 1, argv + argc));
    Print(Measure(options));
    return 0;
  } catch (const std::invalid_argument& error) {
    std::cerr << "twipkit-measure: " << error.what() << '\n' << kUsage << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "twipkit-measure: " << error.what() << '\n';
    return 1;
  }
}
