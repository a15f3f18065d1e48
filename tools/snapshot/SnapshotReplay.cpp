// SPDX-License-Identifier: MIT
#include "twipkit/tools/snapshot/SnapshotReplay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <limits>
#include <optional>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/record/Replay.h"
#include "twipkit/tools/snapshot/SnapshotWindows.h"

namespace twipkit {
namespace {

// Hands the status back so that a caller can report and return in one statement.
int Fail(const std::string& message, int status) {
  std::cerr << "twipkit-snapshot: " << message << "\n";
  return status;
}

// What the command line asked for. An empty window or frames means the option was not given, and
// the largest until means the replay runs to its end.
struct Options {
  std::string file;
  std::string output;
  std::string window;
  std::string frames;
  int64_t until = std::numeric_limits<int64_t>::max();
  bool acceptCut = false;
};

// Takes option and its value out of args; the message when the value is missing or wrong.
std::optional<std::string> Take(std::vector<std::string>& args, const std::string& option,
                                std::string& value) {
  // An absent option is no error and leaves value as it was. Only the first occurrence is taken; a
  // repeated one stays in args and is refused by the count in Read.
  const auto found = std::find(args.begin(), args.end(), option);
  if (found == args.end()) return std::nullopt;
  // An empty value is refused because Options uses an empty string for an option not given.
  if (found + 1 == args.end() || (found + 1)->empty()) return option + " needs a value";
  value = *(found + 1);
  args.erase(found, found + 2);
  return std::nullopt;
}

// Works on its own copy of the arguments, taking the options out wherever they stand, so that what
// is left must be the two file names. "a.rec --until 12 out.png" leaves "a.rec" and "out.png".
std::optional<std::string> Read(std::vector<std::string> args, Options& options) {
  std::string until;
  for (const auto& [option, value] :
       {std::pair{"--window", &options.window}, std::pair{"--frames", &options.frames},
        std::pair{"--until", &until}}) {
    if (auto wrong = Take(args, option, *value)) return wrong;
  }
  const auto cut = std::find(args.begin(), args.end(), "--accept-cut");
  options.acceptCut = cut != args.end();
  if (options.acceptCut) args.erase(cut);
  if (!until.empty()) {
    const char* end = until.data() + until.size();
    // The whole text has to be a number: "12x" stops before the end and is refused, as is "-1",
    // which reads well but is negative.
    const auto read = std::from_chars(until.data(), end, options.until);
    if (read.ec != std::errc() || read.ptr != end || options.until < 0) {
      return "--until takes the number of an event, not '" + until + "'";
    }
  }
  // An unknown option is caught here too, by its leading dash or by making the count wrong. A file
  // whose name starts with a dash has to be given with a path, as "./-a.png".
  if (args.size() != 2 || args[0].starts_with("-") || args[1].starts_with("-")) {
    return "--replay needs a recording and an output file (see --help)";
  }
  options.file = args[0];
  options.output = args[1];
  return std::nullopt;
}

// The snapshot window a recording was made on: asked for, or named as its window is.
const SnapshotWindows::Entry* WindowFor(const Options& options, const Recording& recording) {
  // A name asked for is looked up exactly as typed, with no fallback to the recording's own; Run
  // handles a null result.
  if (!options.window.empty()) return SnapshotWindows::Find(options.window);
  std::string name = recording.Header().windowName;
  // The unsigned char matters: tolower is undefined for negative values other than EOF, which a
  // plain char may hold.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return SnapshotWindows::Find(name);
}

std::string FramePath(const std::string& folder, int64_t frame) {
  // Room for the longest name: 6 characters of "frame-", up to 20 for the number, 4 of ".png" and
  // the closing zero make 31. Zero padding keeps the files in order by name up to frame 999999.
  std::array<char, 32> name{};
  std::snprintf(name.data(), name.size(), "frame-%06lld.png", static_cast<long long>(frame));
  return (std::filesystem::path(folder) / name.data()).string();
}

// Plays the recording on the window, saves the picture and turns the outcome into an exit status.
int Replayed(const Options& options, Recording recording, const SnapshotWindows::Entry& entry) {
  Replay replay(std::move(recording));
  PixelBuffer last;
  int64_t frames = 0;
  // Set before the window is opened, so that a frame presented while it opens is not missed. The
  // callback holds references to last and frames, which therefore have to outlive the run.
  replay.OnFrame([&](const Window&, const PixelBuffer& frame) {
    last = frame;
    if (!options.frames.empty()) SavePng(frame, FramePath(options.frames, ++frames));
  });
  Window& window = entry.open(replay.Host());
  const ReplayOutcome& outcome = replay.Run(options.until);
  const bool stopped = options.until != std::numeric_limits<int64_t>::max();
  // A replay stopped early, or one that presented nothing, has its picture taken from the window
  // as it stands now; otherwise the last frame presented is used. It is saved before the outcome
  // is checked, so a mismatch still leaves a picture to look at.
  SavePng(stopped || last.Empty() ? replay.Frame(window) : last, options.output);
  if (!outcome.Matched()) return Fail(outcome.Describe(), SnapshotReplay::kMismatchStatus);
  std::cout << outcome.Describe() << "\n";
  return 0;
}

}  // namespace

const char* SnapshotReplay::Usage() {
  return "  twipkit-snapshot --replay FILE OUTPUT.png [--window NAME] [--frames DIR]\n"
         "                  [--until N] [--accept-cut]\n"
         "plays a session recorded with --record back without a display on the window it\n"
         "was made on (or NAME) and writes its last frame to OUTPUT.png; --frames writes every\n"
         "frame presented into DIR as frame-000001.png on, --until stops after event N,\n"
         "--accept-cut replays a recording whose program never closed it. Each checksum the\n"
         "recording holds is compared; a replay whose frames differ, or whose program does\n"
         "other than the recording says, names the first event after which they part and ends\n"
         "with status 3. A recording that cannot be read is one line naming its line and\n"
         "byte, and status 2.\n";
}

// Status 2 stands for bad arguments, an unreadable recording, an unknown window or a font error,
// and 1 for a picture or folder error; the rest comes from Replayed.
int SnapshotReplay::Run(std::vector<std::string> args) {
  Options options;
  if (auto wrong = Read(std::move(args), options)) return Fail(*wrong, 2);
  try {
    Recording recording = Recording::Load(options.file, options.acceptCut);
    const SnapshotWindows::Entry* entry = WindowFor(options, recording);
    if (entry == nullptr) {
      return Fail("no window for the recording's '" + recording.Header().windowName +
                      "': name one with --window: " + SnapshotWindows::NameList(),
                  2);
    }
    // Done only once the recording and window are known, so a mistake in those leaves no new
    // folder behind.
    if (!options.frames.empty()) std::filesystem::create_directories(options.frames);
    return Replayed(options, std::move(recording), *entry);
  } catch (const RecordingError& error) {
    return Fail(error.what(), 2);
  } catch (const PictureError& error) {
    return Fail(error.what(), 1);
  } catch (const std::filesystem::filesystem_error& error) {
    return Fail(error.what(), 1);
  } catch (const FontError& error) {
    return Fail(error.what(), 2);
  }
}

}  // namespace twipkit
