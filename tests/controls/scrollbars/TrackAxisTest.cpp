// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/controls/scrollbars/ScrollTrack.h"
#include "twipkit/controls/scrollbars/TrackAxis.h"
#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/host/widgets/Label.h"

namespace twipkit {
namespace {

// Checks that the vertical and horizontal axis helpers turn the same along and across numbers into
// swapped screen coordinates, for placing a widget, reading or building a point and converting a
// rectangle. Each pair of inputs holds two different numbers, so an exchanged pair fails.
TEST(TrackAxisTest, AlongAndAcrossTurnWithTheAxis) {
  Label vertical("Vertical");
  VerticalTrack::Place(vertical, 450.0f, -22.5f, 3555.0f, 435.0f);
  EXPECT_EQ(vertical.Top(), 450.0f);
  EXPECT_EQ(vertical.Left(), -22.5f);
  EXPECT_EQ(vertical.Height(), 3555.0f);
  EXPECT_EQ(vertical.Width(), 435.0f);
  Label horizontal("Horizontal");
  HorizontalTrack::Place(horizontal, 450.0f, -22.5f, 6075.0f, 435.0f);
  EXPECT_EQ(horizontal.Left(), 450.0f);
  EXPECT_EQ(horizontal.Top(), -22.5f);
  EXPECT_EQ(horizontal.Width(), 6075.0f);
  EXPECT_EQ(horizontal.Height(), 435.0f);

  EXPECT_EQ(VerticalTrack::AlongOf(3.0f, 7.0f), 7.0f);
  EXPECT_EQ(HorizontalTrack::AlongOf(3.0f, 7.0f), 3.0f);
  EXPECT_EQ(VerticalTrack::AlongOf(ScreenPoint{100, 200}), 200);
  EXPECT_EQ(HorizontalTrack::AcrossOf(ScreenPoint{100, 200}), 200);
  EXPECT_EQ(VerticalTrack::Point(64, 3), (ScreenPoint{3, 64}));
  EXPECT_EQ(HorizontalTrack::Point(64, 3), (ScreenPoint{64, 3}));

  // A TrackRect lists start and end along, then across, while a ScreenRect lists both starts
  // before both ends: 216 to 422 along becomes the second and fourth numbers when vertical, the
  // first and third when horizontal.
  const ScrollTrack::TrackRect clip{216, 422, 100, 129};
  EXPECT_EQ(VerticalTrack::ToScreen(clip), (ScreenRect{100, 216, 129, 422}));
  EXPECT_EQ(HorizontalTrack::ToScreen(clip), (ScreenRect{216, 100, 422, 129}));
  // FromScreen undoes ToScreen only on the same axis; the other would exchange the two spans.
  EXPECT_EQ(VerticalTrack::FromScreen(VerticalTrack::ToScreen(clip)), clip);
  EXPECT_EQ(HorizontalTrack::FromScreen(HorizontalTrack::ToScreen(clip)), clip);
}

}  // namespace
}  // namespace twipkit
