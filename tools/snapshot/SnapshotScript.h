#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless/HeadlessHost.h"

namespace twipkit {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The pointer actions a snapshot replays before it is taken, parsed from words such as
// "press:120,40", "move:120,200", "release:120,200", "wait:150" (window pixels, ms).
class SnapshotScript {
 public:
  enum class Kind { kPress, kMove, kRelease, kWait };
  struct Action {
    Kind kind;
    double x = 0;
    double y = 0;
    int64_t milliseconds = 0;
    int16_t button = 1;
  };

  // Throws ScriptError naming the word that cannot be read.
  static SnapshotScript Parse(const std::vector<std::string>& words);

  const std::vector<Action>& Actions() const { return actions_; }
  void Replay(HeadlessHost& env, const Window& window) const;

 private:
  static Action ParseWord(const std::string& word);

  std::vector<Action> actions_;
};

}  // namespace twipkit
