// SPDX-License-Identifier: MIT
#include "twipkit/host/record/Recording.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "twipkit/host/record/RecordingText.h"

namespace twipkit {
namespace {

using Kind = RecordedCall::Kind;

// Deeper pumps than this are a corrupt file, not a program's nested handlers.
constexpr int32_t kDeepestPump = 4096;

[[noreturn]] void Fail(int64_t line, size_t byte, const std::string& why) {
  throw RecordingError("line " + std::to_string(line) + " (byte " + std::to_string(byte) +
                       "): " + why);
}

}  // namespace

// The caller owns depth, which counts the pumps now open and must start at 0 for each recording. A
// kPump line leaves it alone, as it hands in nothing.
void Recording::Add(RecordedCall call, int32_t& depth) {
  if (call.kind == Kind::kPumpBegin && ++depth > kDeepestPump) {
    throw std::invalid_argument("pumps nest deeper than " + std::to_string(kDeepestPump));
  }
  if (call.kind == Kind::kPumpEnd && --depth < 0) {
    throw std::invalid_argument("a pump ends that never began");
  }
  if (call.IsInput() && depth == 0) {
    throw std::invalid_argument("input outside a pump of events");
  }
  calls_.push_back(std::move(call));
}

Recording Recording::Parse(std::string_view bytes, bool acceptCut) {
  Recording recording;
  size_t at = 0;
  int64_t line = 0;
  int64_t micros = 0;
  int32_t depth = 0;
  bool ended = false;
  while (at < bytes.size()) {
    ++line;
    const size_t newline = bytes.find('\n', at);
    if (newline == std::string_view::npos) {
      // The unfinished last line is dropped, not parsed, since even a line that looks valid may
      // have lost digits. A cut within the header is refused regardless.
      if (acceptCut && line > RecordingHeader::kLines) break;
      Fail(line, bytes.size(), "the file is cut short: its last line has no line end");
    }
    const std::string_view text = bytes.substr(at, newline - at);
    if (ended) Fail(line, at, "more follows the 'end' line");
    // The line readers throw std::invalid_argument without knowing where they are; the handler
    // below adds the line and the byte at which it starts.
    try {
      if (line <= RecordingHeader::kLines) {
        recording.header_.ReadLine(static_cast<int32_t>(line - 1), text);
      } else if (text.substr(0, kEndWord.size() + 1) == std::string(kEndWord) + " ") {
        const int64_t count = recording_text::ReadInt(text.substr(kEndWord.size() + 1), 0,
                                                      std::numeric_limits<int64_t>::max());
        // The count reveals whole lines lost or added, which would parse well one by one.
        if (count != static_cast<int64_t>(recording.calls_.size())) {
          throw std::invalid_argument("the end counts " + std::to_string(count) +
                                      " calls where the file holds " +
                                      std::to_string(recording.calls_.size()));
        }
        if (depth != 0) throw std::invalid_argument("the file ends inside a pump of events");
        ended = true;
      } else {
        RecordedCall call = RecordedCall::Parse(text, micros);
        // Clock lines hold steps, so the running time has to pass from call to call.
        micros = call.micros;
        recording.Add(std::move(call), depth);
      }
    } catch (const std::invalid_argument& error) {
      Fail(line, at, error.what());
    }
    at = newline + 1;
  }
  if (line < RecordingHeader::kLines) {
    Fail(line + 1, bytes.size(), "the file is cut short inside its header");
  }
  if (!ended) {
    if (!acceptCut) {
      Fail(line + 1, bytes.size(),
           "the file is cut short: no 'end' line (its program did not end; a replay that "
           "accepts a cut recording can still read it)");
    }
    // Depth is not checked here, so a cut recording may end with pumps still open.
    recording.cut_ = true;
  }
  return recording;
}

Recording Recording::Load(const std::string& path, bool acceptCut) {
  // Binary mode keeps line ends untranslated, so byte offsets in errors match the file.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw RecordingError("cannot read " + path + ": " + std::strerror(errno));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (file.bad()) throw RecordingError("cannot read " + path + ": " + std::strerror(errno));
  try {
    return Parse(bytes.view(), acceptCut);
  } catch (const RecordingError& error) {
    throw RecordingError(path + ": " + error.what());
  }
}

}  // namespace twipkit
