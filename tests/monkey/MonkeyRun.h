// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "twipkit/fuzz/support/MonkeyEvent.h"

namespace twipkit {

class HeadlessHost;
class Host;
class MonkeyTrace;
class Window;

// The windows the monkey can drive, by name; each opens its window on a host.
using WindowOpener = std::function<Window&(Host&)>;
const std::map<std::string, WindowOpener>& MonkeyWindows();

struct MonkeyFailure {
  int64_t event;  // index of the event after which the invariant broke
  std::string what;
};

// Every so many events the monkey also lets go and frees the cursor, to show it can.
inline constexpr int64_t kFreeEvery = 500;

// The events of a seed, as the run draws them.
class MonkeyStream {
 public:
  explicit MonkeyStream(uint64_t seed) : random_(seed) {}
  MonkeyEvent Next() { return MonkeyEvent::Draw(random_); }

 private:
  std::mt19937_64 random_;
};

// Runs the first count events of seed on the window, checking every invariant after each;
// stops at the first that breaks. A trace, if given, records the window after each event.
std::optional<MonkeyFailure> RunMonkey(const WindowOpener& open, uint64_t seed, int64_t count,
                                       MonkeyTrace* trace = nullptr);

}  // namespace twipkit
