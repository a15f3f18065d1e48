// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>

#include "twipkit/app/Gallery.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/tests/support/DamagedFrame.h"
#include "twipkit/tests/support/ReferenceImage.h"

namespace twipkit {
namespace {

TEST(GalleryImageTest, LoadedWindowMatchesItsReference) {
  HeadlessHost env;
  Gallery& gallery = env.Open<Gallery>();
  testing_support::ExpectMatchesReference(testing_support::CheckedFrame(env, gallery),
                                          "gallery-loaded");
}

// Each plain bar's increment box held for a few steps (the vertical one's first, its
// second 50 ms later and a third; the horizontal one's six ticks), then the container's
// bar pressed in the middle of its track (window pixels).
TEST(GalleryImageTest, ScrolledWindowMatchesItsReference) {
  HeadlessHost env;
  Gallery& gallery = env.Open<Gallery>();
  struct Hold {
    double x, y;
    int64_t ms;
  };
  for (const Hold& hold : {Hold{489, 233, 51}, Hold{741, 339, 6}}) {
    env.MoveToWindow(gallery, hold.x, hold.y);
    env.Press();
    env.Advance(hold.ms);
    env.Release();
  }
  env.Click(gallery, 447, 168);
  testing_support::ExpectMatchesReference(testing_support::CheckedFrame(env, gallery),
                                          "gallery-scrolled");
}

}  // namespace
}  // namespace twipkit
