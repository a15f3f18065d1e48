// SPDX-License-Identifier: MIT
#include "ProgramWatch.h"

#include <fstream>
#include <utility>

namespace twipkit::xmonkey {
namespace {

// Judges the program from two files: its stderr log, then its state in /proc. The log comes first,
// so a program that wrote a report and died is described by that report.
constexpr std::size_t kShownOutput = 3000;

}  // namespace

ProgramWatch::ProgramWatch(pid_t pid, std::string stderr_path)
    : pid_(pid), stderr_path_(std::move(stderr_path)) {}

std::string ProgramWatch::Trouble() const {
  const std::string written = Written();
  if (!written.empty()) return "the program wrote to stderr:\n" + written;
  if (!Running()) return "the program ended";
  return {};
}

// A finished child stays a zombie until its parent, the script, waits for it.
bool ProgramWatch::Running() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The name in parentheses may itself contain ") ", so the last one counts: in "42 (a) b) S 1"
  // the state S follows it.
  const std::size_t name_end = line.rfind(") ");
  return name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] != 'Z' &&
         line[name_end + 2] != 'X';
}

std::string ProgramWatch::Written() const {
  if (stderr_path_.empty()) return {};
  std::ifstream log(stderr_path_);
  std::string text(kShownOutput, '\0');
  log.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A log that cannot be opened reads 0 bytes and gives an empty text.
  text.resize(static_cast<std::size_t>(log.gcount()));
  return text;
}

}  // namespace twipkit::xmonkey
