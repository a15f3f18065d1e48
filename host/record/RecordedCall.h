// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "twipkit/Export.h"

namespace twipkit {

// One line of a recording: an answer the platform gave the program (a clock reading, the
// cursor, ...), a call the program made on it (a window opened, a frame presented), or an
// input it handed in during a pump of events. docs/recording.md lists the lines.
struct TWIPKIT_API RecordedCall {
  enum class Kind : char {
    kClock = 't',      // micros: the reading, written as the step from the one before
    kCursor = 'c',     // values: x, y in screen pixels
    kClip = 'g',       // values: left, top, right, bottom
    kOrigin = 'o',     // window; values: x, y of its client origin
    kClipboard = 'b',  // text
    kOpen = 'n',       // window; values: width, height in pixels; text: its name
    kClose = 'x',      // window
    kFrame = 'f',      // window; checksum of the frame presented, every few frames
    kPump = 'w',       // a pump that handed in nothing
    kPumpBegin = 'W',  // a pump that hands in what follows, up to its kPumpEnd
    kPumpEnd = 'E',
    kMove = 'm',            // window, x, y in twips; values: buttons, shift
    kPress = 'p',           // window, x, y; values: button, shift
    kRelease = 'r',         // window, x, y; values: button, shift
    kReleaseUnheard = 'u',  // values: buttons, shift
    kWheel = 'v',           // window, x, y, notches
    kKey = 'k',             // window; values: key, shift
    kText = 'y',            // text
    kResize = 's',          // window, x, y: its new width and height in twips
  };

  Kind kind = Kind::kPump;
  int32_t window = 0;
  float x = 0.0f;
  float y = 0.0f;
  float notches = 0.0f;
  int64_t micros = 0;
  std::array<int32_t, 4> values{};
  std::string text;
  std::optional<uint64_t> checksum;

  // What the program is handed during a pump, as against what it asks or does itself.
  bool IsInput() const;
  // The call as its line, without the line's end; a clock reading is written as the step
  // from previousMicros.
  void AppendTo(std::string& out, int64_t previousMicros) const;
  // The call a line holds, its clock reading taken as a step from previousMicros; throws
  // std::invalid_argument saying what is wrong with it.
  static RecordedCall Parse(std::string_view line, int64_t previousMicros);
};

}  // namespace twipkit
