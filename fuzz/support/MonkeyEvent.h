// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace twipkit {

class HeadlessHost;
class Window;

namespace fuzz {
class FuzzBytes;
}

// One random input of the monkey. Events are drawn from a seeded generator, so a seed and
// a count name a run exactly, and each event can be printed to replay it by hand. The
// event-stream fuzz targets read theirs from the fuzzer's bytes, so a failing input can be
// handed to a window in the same ways as a failing seed.
struct MonkeyEvent {
  enum class Kind : int32_t {
    kMoveTo,    // a, b: window pixels, reaching beyond the window
    kMoveOnto,  // a: which of the widgets the pointer can reach, b: where on it (per mille
                // across, then per mille down, times 1000)
    kMoveBy,    // a, b: pixels
    kPress,     // a: button
    kRelease,   // a: button
    kAdvance,   // a: milliseconds
    kKey,       // a: Key, b: shift state
    kWheel,     // a: 256ths of a notch away from the user
    kType,      // a: byte
    kResize,    // a, b: the window's new client size in twips
  };

  Kind kind = Kind::kMoveTo;
  int32_t a = 0;
  int32_t b = 0;

  static MonkeyEvent Draw(std::mt19937_64& random);
  // One event from a fuzzer's bytes: its kind from one byte, its arguments from the bytes
  // after it.
  static MonkeyEvent Read(fuzz::FuzzBytes& bytes);
  // Where a kMoveOnto event puts the pointer, in window pixels; none when no widget can be
  // reached.
  static std::optional<std::array<int64_t, 2>> OntoPoint(Window& window, int32_t which,
                                                         int32_t where);
  // A kWheel event's turn, in notches.
  float Notches() const { return static_cast<float>(a) / 256.0f; }
  void Apply(HeadlessHost& env, Window& window) const;
  std::string Describe() const;
};

}  // namespace twipkit
