// SPDX-License-Identifier: MIT
#include "twipkit/host/record/RecordedCall.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "twipkit/host/record/RecordingText.h"
#include "twipkit/host/values/Keys.h"

namespace twipkit {
namespace {

using Kind = RecordedCall::Kind;
namespace text = recording_text;

// The fields after a line's letter, in order: W window, X and Y the pointer, N notches,
// T the clock's step, 0 to 3 the values, a and b values 0 and 1 of 16 bits, K a key into
// value 0, S escaped text to the end of the line, H an optional checksum.
std::string_view Layout(Kind kind) {
  // AppendTo writes and Parse reads by this same string, so both sides change together when a
  // layout does, and lines already recorded in the old form stop parsing. S and H have to come
  // last: S takes all that remains of the line, and H may be absent.
  switch (kind) {
    case Kind::kClock:
      return "T";
    case Kind::kCursor:
      return "01";
    case Kind::kClip:
      return "0123";
    case Kind::kOrigin:
      return "W01";
    case Kind::kClipboard:
    case Kind::kText:
      return "S";
    case Kind::kOpen:
      return "W01S";
    case Kind::kClose:
      return "W";
    case Kind::kFrame:
      return "WH";
    case Kind::kPump:
    case Kind::kPumpBegin:
    case Kind::kPumpEnd:
      return "";
    case Kind::kMove:
    case Kind::kPress:
    case Kind::kRelease:
      return "WXYab";
    case Kind::kReleaseUnheard:
      return "ab";
    case Kind::kWheel:
      return "WXYN";
    case Kind::kKey:
      return "WKb";
    case Kind::kResize:
      return "WXY";
  }
  return "";
}

// Names a letter for an error message. Space, control characters and bytes from 0x7F up are
// spelled in hex, so a TAB reads as "the byte 0x09". The unsigned cast keeps high bytes from
// becoming negative indices into kDigits.
std::string Letter(char letter) {
  const auto byte = static_cast<unsigned char>(letter);
  if (byte > 0x20 && byte < 0x7F) return std::string("'") + letter + "'";
  constexpr std::string_view kDigits = "0123456789abcdef";
  return std::string("the byte 0x") + kDigits[byte >> 4] + kDigits[byte & 0xF];
}

// These letters repeat the values of Kind. A kind added there but not here could be written by
// AppendTo, yet Parse would refuse its line.
bool KnownKind(char letter) {
  constexpr std::string_view kLetters = "tcgobnxfwWEmpruvkys";
  return kLetters.find(letter) != std::string_view::npos;
}

// Windows are numbered in the order they opened; a program has a handful.
constexpr int64_t kMostWindows = 1024;

// Writes one field without its leading space. AppendTo handles H itself, since here it would reach
// the default case and index far past the four values.
void Append(std::string& out, const RecordedCall& call, char field, int64_t previousMicros) {
  switch (field) {
    case 'W':
      text::AppendInt(out, call.window);
      return;
    case 'X':
      text::AppendFloat(out, call.x);
      return;
    case 'Y':
      text::AppendFloat(out, call.y);
      return;
    case 'N':
      text::AppendFloat(out, call.notches);
      return;
    case 'T':
      text::AppendInt(out, call.micros - previousMicros);
      return;
    case 'S':
      text::AppendEscaped(out, call.text);
      return;
    case 'K':
    case 'a':
      text::AppendInt(out, call.values[0]);
      return;
    case 'b':
      text::AppendInt(out, call.values[1]);
      return;
    default:
      text::AppendInt(out, call.values[static_cast<size_t>(field - '0')]);
  }
}

// The cast is unchecked, so both bounds must lie within int32_t.
int32_t ReadValue(std::string_view field, int64_t lowest, int64_t highest) {
  return static_cast<int32_t>(text::ReadInt(field, lowest, highest));
}

// The reading half of Append: each layout letter must fill the same member that Append takes it
// from.
void Read(RecordedCall& call, char layout, std::string_view field, int64_t previousMicros) {
  constexpr int64_t kInt16Low = std::numeric_limits<int16_t>::min();
  constexpr int64_t kInt16High = std::numeric_limits<int16_t>::max();
  switch (layout) {
    case 'W':
      call.window = ReadValue(field, 0, kMostWindows - 1);
      return;
    case 'X':
      call.x = text::ReadFloat(field);
      return;
    case 'Y':
      call.y = text::ReadFloat(field);
      return;
    case 'N':
      call.notches = text::ReadFloat(field);
      return;
    case 'T': {
      const int64_t step = text::ReadInt(field, std::numeric_limits<int64_t>::min(),
                                         std::numeric_limits<int64_t>::max());
      // The step may be negative, but the sum has to fit: 1000 with a step of 250 gives 1250,
      // while a step past the int64_t range is refused rather than wrapped.
      if (__builtin_add_overflow(previousMicros, step, &call.micros)) {
        throw std::invalid_argument("the clock steps beyond its range");
      }
      return;
    }
    case 'S':
      call.text = text::ReadEscaped(field);
      return;
    case 'H':
      call.checksum = text::ReadHex(field);
      return;
    case 'K':
      call.values[0] = ReadValue(field, 0, static_cast<int64_t>(Key::kF4));
      return;
    case 'a':
      call.values[0] = ReadValue(field, kInt16Low, kInt16High);
      return;
    case 'b':
      call.values[1] = ReadValue(field, kInt16Low, kInt16High);
      return;
    default:
      call.values[static_cast<size_t>(layout - '0')] = ReadValue(
          field, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  }
}

}  // namespace

// Recording::Add refuses these kinds outside a pump. The pump markers themselves are not input,
// and a new kind left out here would be accepted anywhere.
bool RecordedCall::IsInput() const {
  switch (kind) {
    case Kind::kMove:
    case Kind::kPress:
    case Kind::kRelease:
    case Kind::kReleaseUnheard:
    case Kind::kWheel:
    case Kind::kKey:
    case Kind::kText:
    case Kind::kResize:
      return true;
    default:
      return false;
  }
}

void RecordedCall::AppendTo(std::string& out, int64_t previousMicros) const {
  out += static_cast<char>(kind);
  for (const char field : Layout(kind)) {
    if (field == 'H') {
      // A frame without a checksum gets no space either, as in "f 0"; Parse takes the end of the
      // line there as a checksum left out.
      if (!checksum) continue;
      out += ' ';
      constexpr std::string_view kDigits = "0123456789abcdef";
      // Sixteen digits, highest first, with leading zeros kept.
      for (int shift = 60; shift >= 0; shift -= 4) out += kDigits[(*checksum >> shift) & 0xF];
      continue;
    }
    out += ' ';
    Append(out, *this, field, previousMicros);
  }
}

// The layout of the first letter drives the loop: each turn takes one space and one field off the
// front of rest, and whatever is left afterwards is an error. Pass the micros of the call before
// as previousMicros, or clock readings come out shifted.
RecordedCall RecordedCall::Parse(std::string_view line, int64_t previousMicros) {
  if (line.empty()) throw std::invalid_argument("an empty line");
  if (!KnownKind(line[0])) throw std::invalid_argument(Letter(line[0]) + " begins no kind of line");
  RecordedCall call;
  call.kind = static_cast<Kind>(line[0]);
  const std::string_view layout = Layout(call.kind);
  std::string_view rest = line.substr(1);
  for (size_t index = 0; index < layout.size(); ++index) {
    const char field = layout[index];
    if (field == 'H' && rest.empty()) break;
    if (rest.empty() || rest[0] != ' ') {
      // The optional checksum is not counted, so a bare "f" is told it needs 1 field.
      throw std::invalid_argument(std::string("a '") + line[0] + "' line needs " +
                                  std::to_string(layout.size() - (layout.back() == 'H' ? 1 : 0)) +
                                  " fields after its letter");
    }
    rest.remove_prefix(1);
    // Text runs to the end of the line, spaces included; other fields stop at the next space. In
    // "n 0 320 200 My form" the fields are 0, 320, 200 and "My form". When no space follows, find
    // gives npos and min turns it into the rest's length.
    const size_t end = field == 'S' ? rest.size() : std::min(rest.find(' '), rest.size());
    Read(call, field, rest.substr(0, end), previousMicros);
    rest.remove_prefix(end);
  }
  if (!rest.empty()) {
    throw std::invalid_argument(std::string("a '") + line[0] + "' line has more fields than " +
                                std::to_string(layout.size()));
  }
  // Other kinds carry the last reading on, so a caller can always pass one call's micros to the
  // next Parse.
  if (call.kind != Kind::kClock) call.micros = previousMicros;
  return call;
}

}  // namespace twipkit
