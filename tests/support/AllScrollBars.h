// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "twipkit/tests/support/DrScrollBarHarness.h"
#include "twipkit/tests/support/PlainScrollBarHarness.h"
#include "twipkit/tests/support/ScrollBarHarness.h"

// The four scroll bars, for scenarios that hold for each of them: typed over All with
// BarNames, and given their own numbers through a table specialised per bar.
namespace twipkit::bartest {

using All = ::testing::Types<drtest::Vertical, drtest::Horizontal, plaintest::Vertical,
                             plaintest::Horizontal>;
// The same four, and each again on a host at desktop scale 2.
using AllAtScales = ::testing::Types<drtest::Vertical, drtest::Horizontal, plaintest::Vertical,
                                     plaintest::Horizontal, AtScale2<drtest::Vertical>,
                                     AtScale2<drtest::Horizontal>, AtScale2<plaintest::Vertical>,
                                     AtScale2<plaintest::Horizontal>>;

// A bar at its harness size, with nothing written to it yet.
template <typename Axis>
class AnyBarTest : public ::testing::Test, public BarHarness<Axis> {
 protected:
  AnyBarTest() : BarHarness<Axis>(Axis::kLength, Axis::kBreadth) {}

  void Large(double large) { this->bar().Large(static_cast<typename Axis::LargeType>(large)); }
  float TrackLength() { return Axis::Length(this->Surface("PictImg")); }
  float ThumbLength() { return Axis::Length(this->Thumb()); }
};

}  // namespace twipkit::bartest
