// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/headless/KeyStroke.h"

namespace twipkit {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The pointer, wheel and key actions a snapshot replays before it is taken, parsed from
// words such as "press:120,40", "move:120,200", "release:120,200", "wait:150" (window
// pixels, ms), "wheel:120,200,-2" (notches away from the user) and "key:alt+down".
class SnapshotScript {
 public:
  enum class Kind { kPress, kMove, kRelease, kWait, kWheel, kKey };
  struct Action {
    Kind kind;
    double x = 0;
    double y = 0;
    int64_t milliseconds = 0;
    int16_t button = 1;
    float notches = 0;
    KeyStroke key = {};
  };

  // Throws ScriptError naming the word that cannot be read.
  static SnapshotScript Parse(const std::vector<std::string>& words);

  const std::vector<Action>& Actions() const { return actions_; }
  void Replay(HeadlessHost& env, const Window& window) const;

 private:
  static Action ParseWord(const std::string& word);
  static void ParseWheel(Action& action, const std::vector<std::string>& arguments,
                         const std::string& word);

  std::vector<Action> actions_;
};

}  // namespace twipkit
