// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "twipkit/host/widgets/Widget.h"

namespace twipkit::testing_support {

// A widget's place in its container, in twips.
struct Box {
  float left, top, width, height;
};

inline void ExpectGeometry(const Widget& widget, Box expected) {
  SCOPED_TRACE(widget.Name());
  EXPECT_FLOAT_EQ(widget.Left(), expected.left);
  EXPECT_FLOAT_EQ(widget.Top(), expected.top);
  EXPECT_FLOAT_EQ(widget.Width(), expected.width);
  EXPECT_FLOAT_EQ(widget.Height(), expected.height);
}

}  // namespace twipkit::testing_support
