// SPDX-License-Identifier: MIT
// Random input streams for the gallery window (fuzz/support/EventStream.h): the scrolling
// container and the plain bars under any pointer, clock and keys.
#include <cstddef>
#include <cstdint>

#include "twipkit/app/Gallery.h"
#include "twipkit/fuzz/support/EventStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  twipkit::HeadlessHost env;
  twipkit::fuzz::FuzzBytes bytes(data, size);
  twipkit::fuzz::ReplayEventStream(env, env.Open<twipkit::Gallery>(), bytes);
  return 0;
}
