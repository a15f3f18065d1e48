// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "twipkit/assets/Assets.h"
#include "twipkit/controls/combo/ControlCombo.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/widgets/Image.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/tests/support/ComboHarness.h"
#include "twipkit/tests/support/Geometry.h"
#include "twipkit/tests/support/OneWidgetWindow.h"
#include "twipkit/tests/support/ReferenceImage.h"

namespace twipkit {
namespace {

using combotest::ComboHarness;
using combotest::kPitch;

using testing_support::Box;
using testing_support::ExpectGeometry;

class ControlComboLookTest : public ::testing::Test, public ComboHarness {};

uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFFu; }
uint32_t Brightest(uint32_t pixel) {
  return std::max({Channel(pixel, 0), Channel(pixel, 8), Channel(pixel, 16)});
}
uint32_t Darkest(uint32_t pixel) {
  return std::min({Channel(pixel, 0), Channel(pixel, 8), Channel(pixel, 16)});
}

// What the pictures below cannot show: the tree's names and order, the timers, and the
// settings of parts that are hidden or draw nothing of their own.
TEST_F(ControlComboLookTest, ChildrenKeepTheirNamesOrderAndUnseenSettings) {
  const auto names = [](const Widget& parent) {
    std::vector<std::string> found;
    for (const auto& child : parent.Children()) found.push_back(child->Name());
    return found;
  };
  EXPECT_EQ(names(combo()),
            (std::vector<std::string>{"TimerOff", "Timer1", "PictText", "PictList"}));
  // The text field comes first: it reaches under the button, which lies in front of it.
  EXPECT_EQ(names(Strip()), (std::vector<std::string>{"Text", "CmdSelect"}));
  EXPECT_EQ(Strip().PaintOrder().back(), &Button());
  EXPECT_EQ(names(Panel()), (std::vector<std::string>{"VScrollBar", "Label1", "Shape1", "Labels"}));
  // Until the first item the pointer watch is enabled but does not run.
  const auto& off = Child<IntervalTimer>("TimerOff");
  EXPECT_FALSE(off.Enabled());
  EXPECT_EQ(off.Interval(), 0);
  const auto& watch = Child<IntervalTimer>("Timer1");
  EXPECT_TRUE(watch.Enabled());
  EXPECT_EQ(watch.Interval(), 0);
  EXPECT_TRUE(Button().AutoRedraw());  // the drop arrow persists between repaints
  EXPECT_FALSE(Field().MultiLine());
  // The grip placed in the bar is the bar's thumb.
  const auto contained = Bar().ContainedControls();
  ASSERT_EQ(contained.size(), 1u);
  const auto* grip = dynamic_cast<const Image*>(contained[0]);
  ASSERT_NE(grip, nullptr);
  EXPECT_EQ(grip->Name(), "Image1");
  EXPECT_EQ(Bar().FindAs<Image>("ImgCurseur")->Picture(), grip->Picture());
  // The rows are copies of a hidden template, element 0, that sizes itself to its caption.
  const auto& rowTemplate = *Panel().FindAs<Label>("Labels");
  EXPECT_EQ(rowTemplate.Index(), 0);
  EXPECT_FALSE(rowTemplate.Visible());
  EXPECT_TRUE(rowTemplate.AutoSize());
}

TEST_F(ControlComboLookTest, AComboPlacedWithoutASizeHasItsDesignSize) {
  const ControlCombo& placed = window.Add<ControlCombo>("Placed");
  EXPECT_FLOAT_EQ(placed.Width(), 2625);
  EXPECT_FLOAT_EQ(placed.Height(), 4335);
}

TEST_F(ControlComboLookTest, AnEmptyComboOfTheDemonstrationSizeIsLaidOut) {
  ExpectGeometry(Strip(), {0, 0, 2340, 285});
  ExpectGeometry(Button(), {2100, 0, 225, 270});
  ExpectGeometry(Field(), {0, 0, 2115, 285});
  ExpectGeometry(Panel(), {0, 285, 2340, 0});
  ExpectGeometry(Bar(), {2070, 0, 270, 0});
  ExpectGeometry(Highlight(), {0, 0, 2340, 210});
  ExpectGeometry(Catcher(), {0, 0, 2340, 0});
}

TEST_F(ControlComboLookTest, OnceARowExistsATallerComboKeepsItsStripAndShowsItsOwnBackground) {
  Fill(1);
  combo().Height(1000);
  ExpectGeometry(Strip(), {0, 0, 2340, 285});
  ExpectGeometry(Panel(), {0, 285, 2340, 210});
  // Beneath the strip, in the combo's own colour: the hidden panel shows nothing.
  EXPECT_EQ(PixelAt(combo(), 50, 40), ResolveColour(SystemColour(system_colour::kButtonFace)));
}

// A white 300 x 300 twip surface (20 x 20 pixels) to draw arrows on.
class TriangleTest : public ControlComboLookTest {
 protected:
  TriangleTest() : surface(window.Add<PictureBox>("Surface")) {
    surface.Move(4500, 3000, 300, 300);
    surface.Border(BorderStyle::kNone);
    surface.AutoRedraw(true);
    surface.BackColor(RGB(255, 255, 255));
  }
  // The columns of a pixel row that the arrow coloured.
  std::vector<int32_t> Coloured(int32_t y) {
    std::vector<int32_t> columns;
    for (int32_t x = 0; x < 20; ++x) {
      if (PixelAt(surface, x, y) != RGB(255, 255, 255)) columns.push_back(x);
    }
    return columns;
  }
  PictureBox& surface;
};

// Each line runs from the apex to a twip of the base and leaves out its last point, so the
// base's own pixel row stays clear.
TEST_F(TriangleTest, DownArrowHasItsBaseAtTheOffsetAndItsApexBelow) {
  combo().Triangle(surface, 40, 120, 120, ">", 12);
  EXPECT_EQ(surface.ForeColor(), RGB(255, 0, 0));
  // x0 = 150 - 60: the base runs from 90 to 210 twips on y 40 (pixel row 3), the apex is at
  // (150, 160), pixel (10, 11).
  EXPECT_TRUE(Coloured(3).empty());
  EXPECT_EQ(Coloured(4), (std::vector<int32_t>{6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_EQ(Coloured(11), (std::vector<int32_t>{10}));
  EXPECT_TRUE(Coloured(12).empty());
}

TEST_F(TriangleTest, UpArrowHasItsApexAtTheOffset) {
  combo().Triangle(surface, 40, 120, 120, "<", 10);
  EXPECT_TRUE(Coloured(2).empty());
  EXPECT_EQ(Coloured(3), (std::vector<int32_t>{10}));
  EXPECT_EQ(Coloured(10), (std::vector<int32_t>{6, 7, 8, 9, 10, 11, 12, 13, 14}));
  EXPECT_TRUE(Coloured(11).empty());
  EXPECT_EQ(PixelAt(surface, 10, 6), RGB(0, 255, 0));
}

TEST_F(TriangleTest, ABaseOfHeightTwipsLeansAWiderArrowToTheLeft) {
  combo().Triangle(surface, 40, 200, 100, ">", 0);
  // x0 = 50 and the apex at x 150 (pixel 10), but the base runs only from 50 to 150: nothing
  // lies right of the apex, where a centred arrow would reach pixel 16.
  for (int32_t y = 0; y < 20; ++y) {
    for (const int32_t x : Coloured(y)) EXPECT_LE(x, 10) << x << ", " << y;
  }
  EXPECT_EQ(Coloured(4), (std::vector<int32_t>{4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(TriangleTest, AnyOtherTextOnlySetsTheColour) {
  for (const char* fleche : {"", "^", "<<", "v"}) {
    SCOPED_TRACE(fleche);
    combo().Triangle(surface, 40, 120, 120, fleche, 9);
    EXPECT_EQ(surface.ForeColor(), RGB(0, 0, 255));
    for (int32_t y = 0; y < 20; ++y) EXPECT_TRUE(Coloured(y).empty()) << y;
  }
}

TEST_F(ControlComboLookTest, BackColorReachesTheFourSurfacesUnchangedAndTheTickRedrawsTheArrow) {
  Fill(1);
  const Colour buttonFace = SystemColour(system_colour::kButtonFace);
  combo().BackColor(buttonFace);
  EXPECT_EQ(Panel().BackColor(), buttonFace);
  EXPECT_EQ(Strip().BackColor(), buttonFace);
  EXPECT_EQ(Field().BackColor(), buttonFace);
  EXPECT_EQ(Button().BackColor(), buttonFace);
  EXPECT_EQ(ArrowColour(), ResolveColour(buttonFace));
  env.Advance(1);
  EXPECT_EQ(ArrowColour(), RGB(0, 0, 0));
}

TEST_F(ControlComboLookTest, LockedKeepsTypingAndPicksOutButStillOpensAndCloses) {
  Fill(11);
  combo().ListIndex(0);
  combo().Locked(-1);
  EXPECT_TRUE(Field().Locked());
  ClickAt(Field(), 300, 150);
  env.Type("x");
  EXPECT_EQ(Field().Text(), " Essai0");
  ClickButton();
  HoverPanel(kPitch * 2 + 50);
  PickRow(3);
  EXPECT_TRUE(Panel().Visible());
  EXPECT_EQ(window.clicks, 0);
  EXPECT_EQ(Field().Text(), " Essai0");
  env.MoveToWindow(window, 400, 300);
  env.Advance(1001);
  EXPECT_FALSE(Panel().Visible());
  // Unlocked again, a pick works.
  combo().Locked(0);
  EXPECT_FALSE(Field().Locked());
  ClickButton();
  PickRow(3);
  EXPECT_EQ(window.clicks, 1);
  EXPECT_EQ(Field().Text(), " Essai2");
}

// NOT(pen AND screen): every pixel under the bar is the complement of what lies beneath
// ANDed with the bar's fill (or, on its edges, its green border).
TEST_F(ControlComboLookTest, TheHighlightTurnsDarkRowTextLightAndTheLightPanelDark) {
  Fill(10);
  ClickButton();
  HoverPanel(50);
  const PixelBuffer before = env.Render(window);
  HoverPanel(kPitch + 50);
  const PixelBuffer& after = env.Render(window);
  const PixelRect bar = Highlight().WindowPixelBounds();
  const PixelRect panel = Inset(Panel().WindowPixelBounds(), 2);
  ASSERT_EQ(bar.bottom - bar.top, 14);
  const uint32_t fill = ColourToPixel(RGB(255, 192, 128));
  const uint32_t border = ColourToPixel(RGB(0, 255, 0));
  int32_t darkTextPixels = 0;
  for (int32_t y = bar.top; y < bar.bottom; ++y) {
    for (int32_t x = panel.left; x < panel.right; ++x) {
      const bool edge = y == bar.top || y == bar.bottom - 1 || x == bar.left;
      const uint32_t under = before.Pixel(x, y);
      const uint32_t shown = after.Pixel(x, y);
      ASSERT_EQ(shown & 0xFFFFFFu, ~((edge ? border : fill) & under) & 0xFFFFFFu) << x << ", " << y;
      if (!edge && Brightest(under) < 64) {
        ++darkTextPixels;
        EXPECT_GE(Darkest(shown), 192) << x << ", " << y;
      }
    }
  }
  EXPECT_GT(darkTextPixels, 10);  // the row's dark text was there and turned light
  const int32_t middle = (bar.top + bar.bottom) / 2;
  EXPECT_EQ(PixelToColour(before.Pixel(panel.right - 20, middle)), RGB(255, 255, 255));
  EXPECT_EQ(PixelToColour(after.Pixel(panel.right - 20, middle)), RGB(0, 63, 127));
}

// The combo alone, 10 pixels in from the corner of a window of the button-face colour,
// holding Essai0 to Essai10 with the first shown: ten rows and the bar when open.
class ComboPictureTest : public testing_support::OneWidgetTest<ControlCombo> {
 protected:
  ComboPictureTest()
      : OneWidgetTest({0, 0, 2640, 2700}, SystemColour(system_colour::kButtonFace),
                      {150, 150, combotest::kComboWidth, combotest::kComboHeight}) {
    for (int i = 0; i <= 10; ++i) Widget().AddItem("Essai" + std::to_string(i));
    Widget().ListIndex(0);
  }
};

TEST_F(ComboPictureTest, ClosedMatchesItsReference) {
  testing_support::ExpectMatchesReference(Render(), "combo-closed");
}

// Opened by a click on its button (its arrow green while the panel is open), the pointer
// then on the fourth row.
TEST_F(ComboPictureTest, OpenWithThePointerOnARowMatchesItsReference) {
  AimAt(*Widget().Find("CmdSelect"), 112, 135);
  env.Press();
  env.Release();
  AimAt(*Widget().Find("Label1"), 600, 3.5f * kPitch);
  testing_support::ExpectMatchesReference(Render(), "combo-open");
}

}  // namespace
}  // namespace twipkit
