// SPDX-License-Identifier: MIT
// Random input streams for the demonstration window (fuzz/support/EventStream.h).
#include <cstddef>
#include <cstdint>

#include "twipkit/app/Form1.h"
#include "twipkit/fuzz/support/EventStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  twipkit::HeadlessHost env;
  twipkit::fuzz::FuzzBytes bytes(data, size);
  twipkit::fuzz::ReplayEventStream(env, env.Open<twipkit::Form1>(), bytes);
  return 0;
}
