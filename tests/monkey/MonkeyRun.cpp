// SPDX-License-Identifier: MIT
#include "twipkit/tests/monkey/MonkeyRun.h"

#include "twipkit/app/Form1.h"
#include "twipkit/app/Gallery.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/tests/monkey/Invariants.h"
#include "twipkit/tests/monkey/MonkeyTrace.h"

namespace twipkit {
namespace {

// Names the windows that can be driven and plays a seed's events on one of them. RunMonkey opens
// the window on a fresh host, then for each event applies it, checks the invariants and writes the
// trace, until one breaks or the count is reached.
template <typename W>
Window& OpenOn(Host& host) {
  W& window = host.Create<W>();
  host.Open(window);
  return window;
}

}  // namespace

const std::map<std::string, WindowOpener>& MonkeyWindows() {
  static const std::map<std::string, WindowOpener> windows = {
      {"form1", [](Host& host) -> Window& { return OpenOn<Form1>(host); }},
      {"gallery", [](Host& host) -> Window& { return OpenOn<Gallery>(host); }},
  };
  return windows;
}

std::optional<MonkeyFailure> RunMonkey(const WindowOpener& open, uint64_t seed, int64_t count,
                                       MonkeyTrace* trace) {
  HeadlessHost env;
  Window& window = open(env.Host());
  if (trace != nullptr) trace->Watch(env, window);
  MonkeyStream stream(seed);
  for (int64_t index = 0; index < count; ++index) {
    const MonkeyEvent event = stream.Next();
    event.Apply(env, window);
    std::optional<std::string> broken = BrokenInvariant(env, window);
    // The index starts at 0, so the first freeing comes after event 499, and only if nothing is
    // broken already.
    if (!broken && (index + 1) % kFreeEvery == 0) broken = FreeTheCursor(env, window);
    // Recorded before the return, so the failing event is in the trace too.
    if (trace != nullptr) trace->Record(index, event);
    if (broken) return MonkeyFailure{index, *broken};
  }
  return std::nullopt;
}

}  // namespace twipkit
