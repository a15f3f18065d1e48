// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/APi.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Drives the blit, coordinate and pointer-clipping calls of APi against a window opened in a
// headless host. The window prepares a small source box holding two tiles and a destination box in
// one flat colour; tests blit between their hDC() handles and read the outcome from Image(). Sizes
// are given in twips at 15 to the pixel, while blits and expectations count pixels. The fixture
// opens a new host and window for each test, so neither painted pixels nor a clip rectangle carry
// over.
class BlitWindow : public Window {
 public:
  BlitWindow() : Window("Blit") {
    Move(0, 0, 3000, 1500);  // 200 x 100 px
    source = &Add<PictureBox>("Source");
    destination = &Add<PictureBox>("Destination");
    for (PictureBox* box : {source, destination}) {
      box->Border(BorderStyle::kNone);
      box->AutoRedraw(true);
    }
    source->Move(0, 0, 60, 30);           // 4 x 2: a face tile and a mask tile of 2 x 2 each
    destination->Move(150, 300, 90, 90);  // 6 x 6 at (10, 20)
    destination->BackColor(RGB(200, 100, 50));
    // A reference, so the SetPixel calls write into the box's own image, which later blits read
    // through hDC().
    PixelBuffer& tiles = source->Image();
    const uint32_t face = ColourToPixel(RGB(10, 20, 30));
    const uint32_t black = ColourToPixel(RGB(0, 0, 0));
    // Under AND, white keeps a destination pixel's colour and black clears it; under OR, black
    // leaves the colour as it was.
    const uint32_t white = ColourToPixel(RGB(255, 255, 255));
    // Face tile: the face on the diagonal, black elsewhere; mask tile: black on the diagonal.
    tiles.SetPixel(0, 0, face);
    tiles.SetPixel(1, 0, black);
    tiles.SetPixel(0, 1, black);
    tiles.SetPixel(1, 1, face);
    tiles.SetPixel(2, 0, black);
    tiles.SetPixel(3, 0, white);
    tiles.SetPixel(2, 1, white);
    tiles.SetPixel(3, 1, black);
  }
  PictureBox* source;
  PictureBox* destination;
};

class APiTest : public ::testing::Test {
 protected:
  HeadlessHost env;
  // Must stay below env: members are initialised in declaration order, and this one needs the
  // host.
  BlitWindow& window = env.Open<BlitWindow>();
};

TEST_F(APiTest, MaskThenFaceCopiesOnlyTheDisc) {
  // The mask tile starts at source x 2. The AND blackens (3, 3) and (4, 4) and keeps the other two
  // pixels; the OR then fills the black holes with the face. With the calls swapped, the AND would
  // come last and leave the diagonal black.
  APi::BitBlt(window.destination->hDC(), 3, 3, 2, 2, window.source->hDC(), 2, 0, RasterOp::kSrcAnd);
  APi::BitBlt(window.destination->hDC(), 3, 3, 2, 2, window.source->hDC(), 0, 0,
              RasterOp::kSrcPaint);
  const PixelBuffer& image = window.destination->Image();
  EXPECT_EQ(PixelToColour(image.Pixel(3, 3)), RGB(10, 20, 30));
  EXPECT_EQ(PixelToColour(image.Pixel(4, 4)), RGB(10, 20, 30));
  EXPECT_EQ(PixelToColour(image.Pixel(4, 3)), RGB(200, 100, 50));
  EXPECT_EQ(PixelToColour(image.Pixel(3, 4)), RGB(200, 100, 50));
  // Just outside the 2 x 2 target, so neither blit may touch it.
  EXPECT_EQ(PixelToColour(image.Pixel(2, 2)), RGB(200, 100, 50));
  // And the window shows it.
  EXPECT_EQ(PixelToColour(env.Render(window).Pixel(10 + 3, 20 + 3)), RGB(10, 20, 30));
}

TEST_F(APiTest, CopiesAreClippedToBothSurfaces) {
  const DeviceContext destination = window.destination->hDC();
  const DeviceContext source = window.source->hDC();
  const Colour background = RGB(200, 100, 50);
  const Colour face = RGB(10, 20, 30);
  const Colour black = RGB(0, 0, 0);
  const Colour white = RGB(255, 255, 255);
  // Expected colours follow from shifting the source. Copying to (4, 5) puts source (1, 0), black,
  // at (5, 5). Starting at source (-1, -1) gives (1, 1) the face from (0, 0), while (0, 0) has no
  // source pixel and keeps the background. Starting at source x 3 gives (0, 0) white, but (1, 1)
  // would need x 4, beyond the 4-pixel width.
  struct Case {
    const char* what;
    int32_t x, y, width, height, sourceX, sourceY;
    // Destination pixels (1, 1), (5, 5) and (0, 0) afterwards.
    Colour at11, at55, at00;
  } cases[] = {
      {"copy of the whole source", 1, 1, 4, 2, 0, 0, face, background, background},
      {"past the destination's corner", 4, 5, 100000, 100000, 0, 0, background, black, background},
      {"starting outside the source", 0, 0, 2, 2, -1, -1, face, background, background},
      {"far outside the source", 0, 0, 2, 2, 987654, 0, background, background, background},
      {"negative extent", 0, 0, -2, -2, 0, 0, background, background, background},
      {"running off the source", 0, 0, 2, 2, 3, 0, background, background, white},
  };
  for (const auto& c : cases) {
    // Back to plain background, or pixels copied by the previous case would still be there.
    window.destination->Cls();
    // The result is 1 even when clipping leaves nothing to copy; only an unknown handle gives 0.
    EXPECT_EQ(APi::BitBlt(destination, c.x, c.y, c.width, c.height, source, c.sourceX, c.sourceY,
                          RasterOp::kSrcCopy),
              1)
        << c.what;
    const PixelBuffer& image = window.destination->Image();
    EXPECT_EQ(PixelToColour(image.Pixel(1, 1)), c.at11) << c.what;
    EXPECT_EQ(PixelToColour(image.Pixel(5, 5)), c.at55) << c.what;
    EXPECT_EQ(PixelToColour(image.Pixel(0, 0)), c.at00) << c.what;
  }
  // A handle that names no surface copies nothing and says so.
  window.destination->Cls();
  EXPECT_EQ(APi::BitBlt(destination, 0, 0, 2, 2, 987654, 0, 0, RasterOp::kSrcCopy), 0);
  EXPECT_EQ(PixelToColour(window.destination->Image().Pixel(0, 0)), background);
}

TEST_F(APiTest, ASurfaceCopiedOntoItselfReadsItsPixelsBeforeTheyChange) {
  PictureBox& box = *window.destination;
  const DeviceContext self = box.hDC();
  box.Image().SetPixel(0, 0, ColourToPixel(RGB(1, 2, 3)));
  box.Image().SetPixel(1, 1, ColourToPixel(RGB(4, 5, 6)));
  // Shifting down and right by one: the copy of (0, 0) must not be copied on again.
  APi::BitBlt(self, 1, 1, 5, 5, self, 0, 0, RasterOp::kSrcCopy);
  EXPECT_EQ(PixelToColour(box.Image().Pixel(1, 1)), RGB(1, 2, 3));
  EXPECT_EQ(PixelToColour(box.Image().Pixel(2, 2)), RGB(4, 5, 6));
  // Takes the old background of (2, 2). A copy made in place from the top left would have carried
  // the first pixel down to here.
  EXPECT_EQ(PixelToColour(box.Image().Pixel(3, 3)), RGB(200, 100, 50));
}

TEST_F(APiTest, ClientToScreenAddsTheWindowAndWidgetOrigins) {
  const ScreenPoint origin = env.Platform().WindowClientOrigin(window);
  // The 200 x 100 window is centred on the 1920 x 1080 desktop, at (860, 490), which puts the
  // destination box at (870, 510).
  EXPECT_EQ(origin, (ScreenPoint{(1920 - 200) / 2, (1080 - 100) / 2}));
  ScreenPoint point;
  APi::ClientToScreen(window.destination->hWnd(), point);
  EXPECT_EQ(point, (ScreenPoint{origin.x + 10, origin.y + 20}));
  // Starts at a recognisable value to show that a failed call leaves the point untouched.
  ScreenPoint stale{5, 5};
  EXPECT_EQ(APi::ClientToScreen(123456789, stale), 0);
  EXPECT_EQ(stale, (ScreenPoint{5, 5}));
}

TEST_F(APiTest, TheClipRectangleHoldsThePointerUntilTheSavedOneFreesIt) {
  ScreenRect saved;
  // With no clip set this is the whole desktop; handing it back later is what frees the pointer.
  APi::GetClipCursor(saved);
  EXPECT_EQ(saved, (ScreenRect{0, 0, 1920, 1080}));
  env.MoveTo(500, 500);
  // Right and bottom are exclusive, so the furthest pixel the pointer can reach is (128, 421).
  APi::ClipCursor({100, 216, 129, 422});
  ScreenPoint point;
  APi::GetCursorPos(point);
  EXPECT_EQ(point, (ScreenPoint{128, 421}));  // pulled in at once
  struct Move {
    double dx, dy;
    ScreenPoint expected;
  } moves[] = {
      {-100, 0, {100, 421}}, {0, -1000, {100, 216}}, {5, 5, {105, 221}}, {1000, 1000, {128, 421}}};
  // Moves build on each other from the held position, and overshoot is not stored. After -100
  // holds x at 100, a move of 5 gives 105; stored overshoot would give 28 + 5 = 33, held at 100.
  for (const auto& m : moves) {
    env.MoveBy(m.dx, m.dy);
    APi::GetCursorPos(point);
    EXPECT_EQ(point, m.expected) << m.dx << "," << m.dy;
  }
  APi::ClipCursor(saved);
  env.MoveBy(600, 300);
  APi::GetCursorPos(point);
  EXPECT_EQ(point, (ScreenPoint{728, 721}));
}

TEST_F(APiTest, OddClipRectanglesAreNormalised) {
  const ScreenRect desktop{0, 0, 1920, 1080};
  struct Case {
    ScreenRect requested, held;
  } cases[] = {
      {{129, 422, 100, 216}, {100, 216, 129, 422}},  // inverted edges swapped
      {{50, 60, 50, 60}, {50, 60, 51, 61}},          // empty still holds one pixel
      {{-50, -50, 10, 10}, {0, 0, 10, 10}},          // cut to the desktop
      {{3000, 3000, 4000, 4000}, desktop},           // misses it: free
      {{-10, -10, 5000, 5000}, desktop},             // covers it: free
  };
  // Tests the calculation alone, without a pointer; a result equal to the desktop means
  // unconfined.
  for (const auto& c : cases) EXPECT_EQ(ConfinementFor(c.requested, desktop), c.held);
}

}  // namespace
}  // namespace twipkit
