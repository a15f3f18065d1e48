// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "twipkit/drawing/ArrowFan.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/PictureBox.h"

namespace twipkit {
namespace {

constexpr Colour kPaper = RGB(255, 255, 255);
constexpr Colour kInk = RGB(0, 0, 0);

// Where the fan put ink, in pixels; inclusive edges.
struct Extent {
  int32_t left, top, right, bottom;
  bool operator==(const Extent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Extent& e) {
  return out << "(" << e.left << ", " << e.top << ") .. (" << e.right << ", " << e.bottom << ")";
}

// A 24 x 24 pixel surface drawn in pixels, so that every line of a fan lands on whole pixels.
class ArrowFanTest : public ::testing::Test {
 protected:
  ArrowFanTest() : img("Img") {
    img.Border(BorderStyle::kNone);
    img.AutoRedraw(true);
    img.BackColor(kPaper);
    img.Move(0, 0, 24 * 15, 24 * 15);
    img.ScaleMode(static_cast<int16_t>(ScaleUnit::kPixels));
    img.ForeColor(kInk);
  }

  bool Inked(int32_t x, int32_t y) const { return PixelToColour(img.Image().Pixel(x, y)) == kInk; }

  Extent InkExtent() const {
    Extent e{std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), -1, -1};
    for (int32_t y = 0; y < img.Image().Height(); ++y) {
      for (int32_t x = 0; x < img.Image().Width(); ++x) {
        if (!Inked(x, y)) continue;
        e = {std::min(e.left, x), std::min(e.top, y), std::max(e.right, x), std::max(e.bottom, y)};
      }
    }
    return e;
  }

  PictureBox img;
};

TEST_F(ArrowFanTest, PointsFromTheApexOverABaseOnTheOppositeSide) {
  struct Case {
    const char* name;
    const char* fleche;
    ArrowFan::Axis axis;
    int32_t apexX, apexY;
    // Every line leaves out its end on the base, so the ink stops one pixel short of it.
    Extent ink;
  };
  // The box is 8 x 8 at (4, 6): the apex in the middle of one side, the base of nine lines
  // on the other.
  const Case cases[] = {
      {"up", "<", ArrowFan::Axis::kUpDown, 8, 6, {4, 6, 12, 13}},
      {"down", ">", ArrowFan::Axis::kUpDown, 8, 14, {4, 7, 12, 14}},
      {"left", "<", ArrowFan::Axis::kLeftRight, 4, 10, {4, 6, 11, 14}},
      {"right", ">", ArrowFan::Axis::kLeftRight, 12, 10, {5, 6, 12, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    img.Cls();
    ArrowFan::Draw(img, 4, 6, 8, 8, c.fleche, c.axis);
    EXPECT_TRUE(Inked(c.apexX, c.apexY));
    EXPECT_EQ(InkExtent(), c.ink);
  }
}

TEST_F(ArrowFanTest, BaseSpansTheHeightWhateverTheWidth) {
  // 12 wide and 6 high: the apex sits over the middle of the width, at x 6, but the base
  // runs only from x 0 to 6, so the arrow leans toward its start.
  ArrowFan::Draw(img, 0, 0, 12, 6, "<", ArrowFan::Axis::kUpDown);
  EXPECT_TRUE(Inked(6, 0));
  EXPECT_TRUE(Inked(1, 5));
  EXPECT_FALSE(Inked(8, 5));
  EXPECT_EQ(InkExtent().right, 6);
}

TEST_F(ArrowFanTest, OtherTextsAndNegativeHeightsDrawNothing) {
  struct Case {
    std::string fleche;
    float height;
  };
  const Case cases[] = {{"^", 8}, {"", 8}, {"<<", 8}, {"v", 8}, {"<", -1}, {">", -8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fleche + " " + std::to_string(c.height));
    for (const ArrowFan::Axis axis : {ArrowFan::Axis::kUpDown, ArrowFan::Axis::kLeftRight}) {
      ArrowFan::Draw(img, 4, 6, 8, c.height, c.fleche, axis);
    }
    EXPECT_EQ(InkExtent().right, -1);
  }
}

}  // namespace
}  // namespace twipkit
