// SPDX-License-Identifier: MIT
// Drives a window with seeded random input and checks after every event what must always
// hold. Each seed runs in a child process, so a crash is caught like a broken invariant;
// either way the seed and the shortest prefix of its events that still fails are printed,
// or, when no rerun fails again, the signal that ended the child.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "twipkit/fuzz/support/EventStream.h"
#include "twipkit/fuzz/support/FuzzInput.h"
#include "twipkit/tests/monkey/MonkeyPump.h"
#include "twipkit/tests/monkey/MonkeyRun.h"
#include "twipkit/tests/monkey/MonkeyTrace.h"

namespace {

using twipkit::MonkeyStream;

constexpr const char* kUsage =
    "usage: twipkit-monkey [--trace] [--window NAME] [--seed S] [--seeds K] [--events N]\n"
    "                      [--print N] [--kill-children C] [--write-recording FILE]\n"
    "       twipkit-monkey --fuzz-input INPUT [--window NAME] --write-recording FILE\n"
    "Runs K seeds from S (1 seed from 1 by default), N events each (100000), on the window\n"
    "NAME: form1 (the default) or gallery. On a failure prints the seed and the shortest\n"
    "failing prefix of its events (its last N events, 40 unless told) and exits with 1.\n"
    "--trace runs the seeds in this process and prints, after every event, each scroll\n"
    "bar's value and thumb, the Changes raised, the cursor's confinement and a hash of the\n"
    "rendered frame, to compare two builds by.\n"
    "--write-recording FILE hands seed S's N events to the window through the host's own\n"
    "loop, as a real display would, and records the session in FILE for\n"
    "twipkit-snapshot --replay and twipkit::Replay. With --fuzz-input it hands in the\n"
    "events of an input of the event-stream fuzz targets instead (EventStreamFuzz's on\n"
    "form1, GalleryEventStreamFuzz's on gallery).\n"
    "--kill-children C kills each of the first C children as it starts, as the out-of-memory\n"
    "killer might, to show how a crash is told when reruns do or do not repeat it.\n";

// A child's outcome: 0 passed, 3 an invariant broke (its index on fd), else it crashed.
constexpr int kBroken = 3;

struct Options {
  std::string window = "form1";
  uint64_t seed = 1;
  uint64_t seeds = 1;
  int64_t events = 100000;
  int64_t print = 40;
  bool trace = false;
  int64_t killChildren = 0;
  std::string recording;
  std::string fuzzInput;
};

bool Parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--trace") {
      options.trace = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (flag == "--window") {
      options.window = value;
    } else if (flag == "--seed") {
      options.seed = std::stoull(value);
    } else if (flag == "--seeds") {
      options.seeds = std::stoull(value);
    } else if (flag == "--events") {
      options.events = std::stoll(value);
    } else if (flag == "--print") {
      options.print = std::stoll(value);
    } else if (flag == "--write-recording") {
      options.recording = value;
    } else if (flag == "--fuzz-input") {
      options.fuzzInput = value;
    } else if (flag == "--kill-children") {
      options.killChildren = std::stoll(value);
    } else {
      return false;
    }
  }
  // A fuzz input is only written as a recording: the monkey's own runs are seeds.
  if (!options.fuzzInput.empty() && (options.recording.empty() || options.trace)) return false;
  return twipkit::MonkeyWindows().count(options.window) == 1;
}

struct ChildResult {
  bool passed;
  bool crashed;
  int64_t brokenAt;
  std::string what;
};

// How a child that neither passed nor broke an invariant ended.
std::string Crash(int status) {
  if (!WIFSIGNALED(status))
    return "crashed (exit status " + std::to_string(WEXITSTATUS(status)) + ")";
  const int signal = WTERMSIG(status);
  const char* name = sigabbrev_np(signal);
  const char* description = strsignal(signal);
  return "killed by " + (name != nullptr ? "SIG" + std::string(name) : std::to_string(signal)) +
         " (" + (description != nullptr ? description : "unknown signal") + ")";
}

// Runs the first count events of seed in a child process.
ChildResult RunInChild(Options& options, uint64_t seed, int64_t count) {
  int channel[2];
  if (pipe(channel) != 0) std::exit(2);
  std::fflush(nullptr);
  const bool killed = options.killChildren > 0;
  if (killed) --options.killChildren;
  const pid_t child = fork();
  if (child == 0) {
    if (killed) raise(SIGKILL);
    close(channel[0]);
    const auto failure =
        twipkit::RunMonkey(twipkit::MonkeyWindows().at(options.window), seed, count);
    if (!failure) _exit(0);
    const std::string report = std::to_string(failure->event) + " " + failure->what;
    if (write(channel[1], report.data(), report.size()) < 0) _exit(2);
    _exit(kBroken);
  }
  close(channel[1]);
  std::string report;
  char chunk[256];
  for (ssize_t got; (got = read(channel[0], chunk, sizeof chunk)) > 0;) report.append(chunk, got);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {true, false, 0, {}};
  if (WIFEXITED(status) && WEXITSTATUS(status) == kBroken) {
    const size_t space = report.find(' ');
    return {false, false, std::stoll(report.substr(0, space)), report.substr(space + 1)};
  }
  return {false, true, 0, Crash(status)};
}

// The fewest events of seed that still crash, by bisection over fresh runs; none when no
// run fails again, all the events run once more included (a child the out-of-memory killer
// ended, or one killed from outside).
std::optional<int64_t> ShortestCrash(Options& options, uint64_t seed) {
  int64_t passes = 0;
  int64_t fails = options.events;
  bool repeated = false;
  while (fails - passes > 1) {
    const int64_t middle = passes + (fails - passes) / 2;
    const bool passed = RunInChild(options, seed, middle).passed;
    (passed ? passes : fails) = middle;
    repeated = repeated || !passed;
  }
  if (!repeated && RunInChild(options, seed, fails).passed) return std::nullopt;
  return fails;
}

void PrintPrefix(const Options& options, uint64_t seed, int64_t length, const std::string& what) {
  std::cout << "FAILED window " << options.window << " seed " << seed << ": " << what << "\n"
            << "shortest failing prefix: the first " << length << " events (replay with "
            << "--window " << options.window << " --seed " << seed << " --events " << length
            << "); the last of them:\n";
  MonkeyStream stream(seed);
  for (int64_t index = 0; index < length; ++index) {
    const twipkit::MonkeyEvent event = stream.Next();
    if (index >= length - options.print)
      std::cout << "  " << index << ": " << event.Describe() << "\n";
  }
}

// Every seed in turn, traced to stdout; a broken invariant ends the trace with its line.
int Trace(const Options& options) {
  for (uint64_t seed = options.seed; seed < options.seed + options.seeds; ++seed) {
    std::cout << "seed " << seed << " window " << options.window << "\n";
    twipkit::MonkeyTrace trace(std::cout);
    const auto failure = twipkit::RunMonkey(twipkit::MonkeyWindows().at(options.window), seed,
                                            options.events, &trace);
    if (!failure) continue;
    std::cout << "FAILED at " << failure->event << ": " << failure->what << "\n";
    return 1;
  }
  return 0;
}

// The events --write-recording hands in: the fuzz input's, or the seed's first N; none
// when the input cannot be read.
std::optional<twipkit::MonkeyPump::EventSource> RecordedEvents(const Options& options) {
  using twipkit::MonkeyEvent;
  if (!options.fuzzInput.empty()) {
    const auto data = twipkit::fuzz::ReadFuzzInput(options.fuzzInput);
    if (!data) return std::nullopt;
    twipkit::fuzz::FuzzBytes bytes(data->data(), data->size());
    return [events = twipkit::fuzz::StreamEvents(bytes),
            next = size_t{0}]() mutable -> std::optional<MonkeyEvent> {
      if (next == events.size()) return std::nullopt;
      return events[next++];
    };
  }
  return [stream = MonkeyStream(options.seed),
          left = options.events]() mutable -> std::optional<MonkeyEvent> {
    if (left <= 0) return std::nullopt;
    --left;
    return stream.Next();
  };
}

int WriteRecording(const Options& options) {
  auto events = RecordedEvents(options);
  if (!events) {
    std::cerr << "twipkit-monkey: cannot read the fuzz input " << options.fuzzInput << "\n";
    return 2;
  }
  const std::string error =
      twipkit::MonkeyPump::Record(options.window, std::move(*events), options.recording, 10);
  if (error.empty()) return 0;
  std::cerr << "twipkit-monkey: " << error << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << kUsage;
    return 2;
  }
  if (options.trace) return Trace(options);
  if (!options.recording.empty()) return WriteRecording(options);
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t seed = options.seed; seed < options.seed + options.seeds; ++seed) {
    const ChildResult result = RunInChild(options, seed, options.events);
    if (result.passed) continue;
    const std::optional<int64_t> length =
        result.crashed ? ShortestCrash(options, seed) : result.brokenAt + 1;
    if (length) {
      PrintPrefix(options, seed, *length, result.what);
    } else {
      std::cout << "FAILED window " << options.window << " seed " << seed << ": " << result.what
                << " running " << options.events << " events, and no rerun failed again, "
                << "so no prefix of them is known to fail (replay with --window " << options.window
                << " --seed " << seed << " --events " << options.events << ")\n";
    }
    return 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto total = static_cast<double>(options.events) * static_cast<double>(options.seeds);
  std::printf("window %s: %llu seeds x %lld events passed, %.0f events/s\n", options.window.c_str(),
              static_cast<unsigned long long>(options.seeds),
              static_cast<long long>(options.events), total / seconds);
  return 0;
}
