// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "twipkit/drawing/DrawingTool.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/tests/support/OneWidgetWindow.h"

namespace twipkit {
namespace {

constexpr int16_t kTwips = static_cast<int16_t>(ScaleUnit::kTwips);
constexpr int16_t kPixels = static_cast<int16_t>(ScaleUnit::kPixels);
constexpr float kPixel = 15.0f;  // twips

// The scroll bars' ramp, from the light face to the dark blue end.
constexpr Colour kLight = RGB(253, 253, 254);
constexpr Colour kDark = RGB(23, 3, 134);

std::string Channels(Colour colour) {
  const auto bits = static_cast<uint32_t>(colour);
  return "(" + std::to_string(bits & 0xFFu) + ", " + std::to_string((bits >> 8) & 0xFFu) + ", " +
         std::to_string((bits >> 16) & 0xFFu) + ")";
}

std::vector<Colour> Greys(const std::vector<int32_t>& levels) {
  std::vector<Colour> colours;
  colours.reserve(levels.size());
  for (const int32_t level : levels) colours.push_back(RGB(level, level, level));
  return colours;
}

const std::vector<int32_t> kGreysUp = {0, 26, 51, 76, 102, 128, 153, 178, 204, 230};
const std::vector<int32_t> kGreysDown = {255, 230, 204, 178, 153, 128, 102, 76, 51, 26};

// Over ten pixels the scroll bars' ramp steps by exactly (-23, -25, -12), so line i holds
// kLight minus i steps; a reversed ramp starts on the line just past the client area.
std::vector<Colour> LightToDark(bool reversed) {
  std::vector<Colour> colours;
  for (int32_t position = 0; position < 10; ++position) {
    const int32_t steps = reversed ? 10 - position : position;
    colours.push_back(RGB(253 - 23 * steps, 253 - 25 * steps, 254 - 12 * steps));
  }
  return colours;
}

bool AcrossWidth(int32_t mode) { return mode == 0 || mode == 1; }

// The surface stands at (10, 10) pixels on a window of another colour, so a stroke that
// left the surface, or a surface that changed its place or its colour, would show.
constexpr float kSurfaceAt = 150.0f;  // twips, both ways
constexpr Colour kWindowColour = RGB(255, 0, 255);
constexpr Colour kSurfaceColour = RGB(0, 128, 0);

class DrawingToolTest : public testing_support::OneWidgetTest<PictureBox> {
 protected:
  DrawingToolTest()
      : OneWidgetTest({0, 0, 600, 600}, kWindowColour, {kSurfaceAt, kSurfaceAt, 150, 150}) {
    box.Border(BorderStyle::kNone);
    box.AutoRedraw(true);
    box.BackColor(kSurfaceColour);
  }

  void ResizePixels(int32_t width, int32_t height) {
    Place(kPixel * static_cast<float>(width), kPixel * static_cast<float>(height));
  }
  void Place(float width, float height) { box.Move(kSurfaceAt, kSurfaceAt, width, height); }

  // The window shows the surface's colour on `surface` (pixels) and its own everywhere else.
  void ExpectWindowShows(PixelRect surface) {
    const PixelBuffer& frame = Render();
    ASSERT_EQ(frame.Width(), 40);
    ASSERT_EQ(frame.Height(), 40);
    int32_t wrong = 0;
    std::string first;
    for (int32_t y = 0; y < frame.Height(); ++y) {
      for (int32_t x = 0; x < frame.Width(); ++x) {
        const bool onSurface =
            x >= surface.left && x < surface.right && y >= surface.top && y < surface.bottom;
        const Colour shown = PixelToColour(frame.Pixel(x, y));
        if (shown == (onSurface ? kSurfaceColour : kWindowColour)) continue;
        if (wrong++ == 0) {
          first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") " + Channels(shown);
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "window pixels changed, the first at " << first;
  }

  std::string ChannelsAt(int32_t x, int32_t y) const {
    return Channels(PixelToColour(box.Image().Pixel(x, y)));
  }

  // Every pixel of line i (column i across the width, row i down the height) is lines[i],
  // and the lines cover the client area.
  void ExpectLines(bool acrossWidth, const std::vector<Colour>& lines) const {
    const PixelBuffer& image = box.Image();
    ASSERT_EQ(static_cast<size_t>(acrossWidth ? image.Width() : image.Height()), lines.size());
    for (int32_t y = 0; y < image.Height(); ++y) {
      for (int32_t x = 0; x < image.Width(); ++x) {
        SCOPED_TRACE("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")");
        EXPECT_EQ(ChannelsAt(x, y), Channels(lines[static_cast<size_t>(acrossWidth ? x : y)]));
      }
    }
  }

  PictureBox& box = Widget();
  DrawingTool tool;
};

TEST_F(DrawingToolTest, FillDrawsOneLinePerPixelFromStartToEnd) {
  struct Case {
    const char* name;
    int32_t mode;
    int32_t width, height;  // pixels
    Colour start, end;
    std::vector<Colour> lines;
  } cases[] = {
      {"black to white, left to right", 0, 10, 4, RGB(0, 0, 0), RGB(255, 255, 255),
       Greys(kGreysUp)},
      // The walk starts in black on x = 10, just past the client area, so column 9 is
      // already one step lighter and column 0 is white.
      {"black to white, right to left", 1, 10, 4, RGB(0, 0, 0), RGB(255, 255, 255),
       Greys(kGreysDown)},
      {"black to white, top to bottom", 2, 4, 10, RGB(0, 0, 0), RGB(255, 255, 255),
       Greys(kGreysUp)},
      {"black to white, bottom to top", 3, 4, 10, RGB(0, 0, 0), RGB(255, 255, 255),
       Greys(kGreysDown)},
      {"scroll bar ramp, vertical bars", 0, 10, 10, kLight, kDark, LightToDark(false)},
      {"scroll bar ramp, horizontal DR bar", 2, 10, 10, kLight, kDark, LightToDark(false)},
      {"scroll bar ramp, horizontal plain bar", 3, 10, 10, kLight, kDark, LightToDark(true)},
      // At column 3 the float levels are 6.50000048, 23.4999981 and 1.49999988; exact or
      // double arithmetic would give (6, 24, 2) there.
      {"levels accumulate in 32-bit floats",
       0,
       6,
       3,
       RGB(1, 2, 1),
       RGB(12, 45, 2),
       {RGB(1, 2, 1), RGB(3, 9, 1), RGB(5, 16, 1), RGB(7, 23, 1), RGB(8, 31, 2), RGB(10, 38, 2)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResizePixels(c.width, c.height);
    tool.Fill_degrade(box, c.mode, c.start, c.end);
    ExpectLines(AcrossWidth(c.mode), c.lines);
  }
}

TEST_F(DrawingToolTest, EqualEndsFillWithTheirChannelsAsTheyStand) {
  struct Case {
    Colour given;
    Colour drawn;
  } cases[] = {
      {kDark, kDark},
      {RGB(255, 255, 255), RGB(255, 255, 255)},
      // The channels of a system colour are its index bytes, not the colour it names.
      {SystemColour(system_colour::kButtonFace), RGB(15, 0, 0)},
  };
  for (const auto& c : cases) {
    for (const int32_t mode : {0, 1, 2, 3}) {
      SCOPED_TRACE(Channels(c.given) + " in mode " + std::to_string(mode));
      box.Cls();
      tool.Fill_degrade(box, mode, c.given, c.given);
      ExpectLines(AcrossWidth(mode), std::vector<Colour>(10, c.drawn));
    }
  }
}

TEST_F(DrawingToolTest, FillDrawsInPixelsAndLeavesTwipsWhateverTheScaleModeWas) {
  for (const int16_t before : {kTwips, kPixels, int16_t{0}, int16_t{7}}) {
    for (const int32_t mode : {0, 1, 2, 3, 4}) {
      SCOPED_TRACE("scale mode " + std::to_string(before) + ", mode " + std::to_string(mode));
      box.Cls();
      box.ScaleMode(before);
      tool.Fill_degrade(box, mode, RGB(0, 0, 0), RGB(255, 255, 255));
      EXPECT_EQ(box.ScaleMode(), kTwips);
      if (mode == 0) {
        ExpectLines(true, Greys(kGreysUp));
      }
    }
  }
}

TEST_F(DrawingToolTest, BackgroundBandsFallFromFullBlueAndCoverEveryColumn) {
  struct Case {
    int32_t height;             // pixels
    std::vector<int32_t> blue;  // of rows 0, 1, ...
  } cases[] = {
      {1, {255}},
      {2, {255, 0}},
      // Rows 2k - 1 and 2k end under the band at y = 2k, which overpaints the one before.
      {7, {255, 182, 182, 109, 109, 36, 36}},
      {10, {255, 204, 204, 153, 153, 102, 102, 51, 51, 0}},
      // The band at y = 6 is at 212.499985 in float steps; double steps would reach 213.
      {36, {255, 241, 241, 227, 227, 212, 212}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("height " + std::to_string(c.height));
    ResizePixels(10, c.height);
    tool.DrawBackGround(box);
    for (size_t row = 0; row < c.blue.size(); ++row) {
      for (int32_t x = 0; x < 10; ++x) {
        SCOPED_TRACE("pixel (" + std::to_string(x) + ", " + std::to_string(row) + ")");
        EXPECT_EQ(ChannelsAt(x, static_cast<int32_t>(row)), Channels(RGB(0, 0, c.blue[row])));
      }
    }
  }
}

TEST_F(DrawingToolTest, BackgroundLeavesPixelsWhateverTheScaleModeWas) {
  for (const int16_t before : {kTwips, kPixels, int16_t{0}, int16_t{7}}) {
    SCOPED_TRACE("scale mode " + std::to_string(before));
    box.ScaleMode(before);
    tool.DrawBackGround(box);
    EXPECT_EQ(box.ScaleMode(), kPixels);
    EXPECT_EQ(ChannelsAt(0, 0), Channels(RGB(0, 0, 255)));
  }
}

TEST_F(DrawingToolTest, ChannelReadersTakeTheLowThreeBytesAndIgnoreTheTopOne) {
  struct Case {
    int32_t rgb;
    int16_t red, green, blue;
  } cases[] = {
      {kDark, 23, 3, 134},
      {RGB(255, 0, 0), 255, 0, 0},
      {RGB(0, 255, 0), 0, 255, 0},
      {RGB(0, 0, 255), 0, 0, 255},
      {SystemColour(system_colour::kButtonFace), 15, 0, 0},
      {static_cast<int32_t>(0xFF123456u), 0x56, 0x34, 0x12},
      {-1, 255, 255, 255},
      {std::numeric_limits<int32_t>::min(), 0, 0, 0},
      {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.rgb));
    EXPECT_EQ(tool.RedFromRGB(c.rgb), c.red);
    EXPECT_EQ(tool.GreenFromRGB(c.rgb), c.green);
    EXPECT_EQ(tool.BlueFromRGB(c.rgb), c.blue);
  }
}

// What the window shows of the surface: nothing when it has no pixels, so the window's
// colour must cover its place afterwards; its own colour when it is 10 x 10.
constexpr PixelRect kNoPixels{};
constexpr PixelRect kTenByTen{10, 10, 20, 20};

// Unknown modes and surfaces without an extent along the ramp draw nothing; a fill still
// ends in twips.
TEST_F(DrawingToolTest, FillOutsideItsLimitsDrawsNothing) {
  struct Case {
    const char* name;
    float width, height;  // twips
    std::vector<int32_t> modes;
    PixelRect shown;
  } cases[] = {
      {"mode out of range",
       150,
       150,
       {-1, 4, 1000, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
       kTenByTen},
      {"zero width", 0, 150, {0, 1, 2, 3}, kNoPixels},
      {"under half a pixel wide", 7, 150, {0, 1, 2, 3}, kNoPixels},
      {"zero height", 150, 0, {0, 1, 2, 3}, kNoPixels},
      {"under half a pixel high", 150, 7.5f, {0, 1, 2, 3}, kNoPixels},
      {"negative width", -150, 150, {0, 1, 2, 3}, kNoPixels},
      {"negative height", 150, -150, {0, 1, 2, 3}, kNoPixels},
  };
  for (const auto& c : cases) {
    Place(c.width, c.height);
    for (const int32_t mode : c.modes) {
      SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(mode));
      const std::vector<uint32_t> before = box.Image().Pixels();
      tool.Fill_degrade(box, mode, RGB(0, 0, 0), RGB(255, 255, 255));
      EXPECT_EQ(box.Image().Pixels(), before);
      EXPECT_EQ(box.ScaleMode(), kTwips);
      ExpectWindowShows(c.shown);
    }
  }
}

TEST_F(DrawingToolTest, BackgroundWithoutHeightDrawsNothing) {
  struct Case {
    const char* name;
    float width, height;  // twips
  } cases[] = {
      {"zero height", 150, 0},        {"under half a pixel high", 150, 7},
      {"negative height", 150, -150}, {"negative width", -150, 150},
      {"zero width", 0, 150},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Place(c.width, c.height);
    const std::vector<uint32_t> before = box.Image().Pixels();
    tool.DrawBackGround(box);
    EXPECT_EQ(box.Image().Pixels(), before);
    EXPECT_EQ(box.ScaleMode(), kPixels);
    ExpectWindowShows(kNoPixels);
  }
}

// Far more pixels than 16 bits can count: the position saturates and the walk ends.
TEST_F(DrawingToolTest, HugeSurfacesEndTheirWalkWithoutOverflow) {
  constexpr float kHuge = 1.0e9f;  // twips
  struct Case {
    float width, height;
    int32_t mode;
  } cases[] = {{kHuge, 45, 0}, {kHuge, 45, 1}, {45, kHuge, 2}, {45, kHuge, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    Place(c.width, c.height);
    tool.Fill_degrade(box, c.mode, kLight, kDark);
    EXPECT_EQ(box.ScaleMode(), kTwips);
    if (c.mode == 0 || c.mode == 2) {
      EXPECT_EQ(ChannelsAt(0, 0), Channels(kLight));
    }
  }
  Place(45, kHuge);
  tool.DrawBackGround(box);
  EXPECT_EQ(box.ScaleMode(), kPixels);
  EXPECT_EQ(ChannelsAt(0, 0), Channels(RGB(0, 0, 255)));
}

}  // namespace
}  // namespace twipkit
