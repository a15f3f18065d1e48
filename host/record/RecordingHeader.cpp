// SPDX-License-Identifier: MIT
#include "twipkit/host/record/RecordingHeader.h"

#include <limits>
#include <stdexcept>

#include "twipkit/host/record/RecordingText.h"

namespace twipkit {
namespace {

namespace text = recording_text;

// Indexed by header line number for both directions: AppendTo writes the lines in this order and
// ReadLine looks up the name it must find, so moving an entry changes the format.
constexpr std::string_view kNames[RecordingHeader::kLines] = {"twipkit-recording", "twipkit",
                                                              "clock", "checksums", "window"};
constexpr int64_t kInt32High = std::numeric_limits<int32_t>::max();
constexpr int64_t kInt32Low = std::numeric_limits<int32_t>::min();

// What follows "name " on a header line.
std::string_view After(std::string_view name, std::string_view line) {
  // The name must be followed by a space, not merely begin the line. "clock 1000" yields "1000",
  // while "clock" alone is refused, and "twipkit-recording 1" does not pass for the "twipkit" line
  // because a '-' follows the name.
  if (line.substr(0, name.size()) != name || line.size() <= name.size() ||
      line[name.size()] != ' ') {
    throw std::invalid_argument("expected the line '" + std::string(name) + " ...'");
  }
  return line.substr(name.size() + 1);
}

int32_t Int32(std::string_view field, int64_t lowest = kInt32Low) {
  // The range check in ReadInt comes before the cast, so the narrowing cannot change the value.
  return static_cast<int32_t>(text::ReadInt(field, lowest, kInt32High));
}

}  // namespace

void RecordingHeader::AppendTo(std::string& out) const {
  // Appended piece by piece: gcc 12 warns falsely of overlaps in chains of operator+.
  const auto line = [&out](std::string_view name) {
    out.append(name);
    out += ' ';
  };
  line(kNames[0]);
  text::AppendInt(out, format);
  out += '\n';
  line(kNames[1]);
  text::AppendEscaped(out, version);
  out += '\n';
  line(kNames[2]);
  text::AppendInt(out, clockResolutionMicros);
  out += '\n';
  line(kNames[3]);
  text::AppendInt(out, checksumEvery);
  out += '\n';
  line(kNames[4]);
  // Each number is followed by a space, including the last, so the name starts at the fifth field
  // even when it is empty.
  for (const int32_t value : {width, height, originX, originY}) {
    text::AppendInt(out, value);
    out += ' ';
  }
  text::AppendEscaped(out, windowName);
  out += '\n';
}

void RecordingHeader::ReadLine(int32_t index, std::string_view line) {
  if (index < 0 || index >= kLines) return;
  const std::string_view rest = After(kNames[index], line);
  switch (index) {
    case 0:
      // A format below 1 is already refused by the range check; one above kFormat gets its own
      // message.
      format = Int32(rest, 1);
      if (format > kFormat) {
        throw std::invalid_argument("format " + std::to_string(format) +
                                    " is newer than this twipkit reads (" +
                                    std::to_string(kFormat) + "); replay it with a newer twipkit");
      }
      return;
    case 1:
      version = text::ReadEscaped(rest);
      return;
    case 2:
      clockResolutionMicros = text::ReadInt(rest, 1, kInt32High);
      return;
    case 3:
      checksumEvery = Int32(rest, 0);
      return;
    default: {
      const std::vector<std::string_view> fields = text::Fields(rest);
      if (fields.size() < 5) throw std::invalid_argument("the window line needs 5 fields");
      width = Int32(fields[0], 0);
      height = Int32(fields[1], 0);
      originX = Int32(fields[2]);
      originY = Int32(fields[3]);
      // The name may itself contain spaces, so the fifth field only tells where it starts. In "640
      // 480 0 0 My Form" that field is "My" at offset 12, and everything from there on, "My Form",
      // is the name.
      const size_t nameAt = static_cast<size_t>(fields[4].data() - rest.data());
      windowName = text::ReadEscaped(rest.substr(nameAt));
    }
  }
}

}  // namespace twipkit
