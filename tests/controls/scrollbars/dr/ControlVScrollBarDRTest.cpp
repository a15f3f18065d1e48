// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "twipkit/assets/Assets.h"
#include "twipkit/controls/scrollbars/dr/ControlVScrollBarDR.h"
#include "twipkit/host/pixels/Picture.h"
#include "twipkit/host/values/Event.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/tests/support/DrScrollBarHarness.h"

namespace twipkit {
namespace {

using drtest::Box;
using drtest::DrBarHarness;
using drtest::ExpectGeometry;
using drtest::Horizontal;
using drtest::Vertical;

constexpr float kLarge = 172.67442f;  // the demonstration window's step

class ControlVScrollBarDRTest : public ::testing::Test, public DrBarHarness<Vertical> {
 protected:
  // Min 0, Max 258 on the demonstration bar, as the demonstration window writes them.
  void ConfigureDemo() { Configure(258, 0, kLarge, 100); }
};

TEST_F(ControlVScrollBarDRTest, ChildrenFollowTheDesign) {
  std::vector<std::string> names;
  for (const auto& child : bar().Children()) names.push_back(child->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"PictImg", "PictHaut", "PictBas", "Timer1"}));
  // The thumb lies in front of the label that catches the pointer.
  const auto inTrack = Surface("PictImg").PaintOrder();
  ASSERT_EQ(inTrack.size(), 2u);
  EXPECT_EQ(inTrack[0]->Name(), "LblSlider");
  EXPECT_EQ(inTrack[1]->Name(), "ImgCurseur");
  EXPECT_TRUE(bar().FindAs<Label>("LblSlider")->Transparent());
  EXPECT_EQ(bar().BackColor(), SystemColour(system_colour::kHighlight));
  EXPECT_EQ(Surface("PictImg").BackColor(), RGB(192, 192, 255));
  for (const char* name : {"PictImg", "PictHaut", "PictBas"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Surface(name).AutoRedraw());
    EXPECT_EQ(Surface(name).Border(), BorderStyle::kNone);
  }
  // The arrow boxes' foreground is the arrow's colour once Resize has drawn them.
  EXPECT_EQ(Surface("PictImg").ForeColor(), SystemColour(system_colour::kWindowText));
  EXPECT_EQ(Surface("PictHaut").ForeColor(), QBColor(0));
  EXPECT_EQ(Surface("PictBas").BackColor(), SystemColour(system_colour::kWindow));
  const auto* timer = bar().FindAs<IntervalTimer>("Timer1");
  EXPECT_TRUE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 0);
}

TEST_F(ControlVScrollBarDRTest, ValueWritePressesWhereTheScaleOfTheLastResizePutsIt) {
  struct Case {
    float height, width;
    int16_t written;
    float thumbTop;
    int32_t value;
  };
  const Case cases[] = {
      // m_scale 3555 / 480 = 7.40625: p = 980.625, thumb centred at 740.625, 62.14 -> 62.
      {4455, 435, 100, 740.625f, 62},
      // m_scale 2100 / 480 = 4.375: p = 677.5, thumb at 437.5, 437.5 * 258 / 1620 = 69.7.
      {3000, 300, 100, 437.5f, 70},
      // p = 240 lies in the start zone: the thumb goes to 0 and the value to Min.
      {4455, 435, 0, 0.0f, 0},
      // Far beyond the end: the thumb goes to T - L and the value to Max.
      {4455, 435, 1000, 3075.0f, 258},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << " write " << c.written);
    SizeBar(c.height, c.width);
    ConfigureDemo();  // the thumb starts at 0
    bar().Value(c.written);
    EXPECT_FLOAT_EQ(ThumbOffset(), c.thumbTop);
    EXPECT_EQ(bar().Value(), c.value);
  }
}

TEST_F(ControlVScrollBarDRTest, ChangeIsRaisedOnlyWhenTheValueChanges) {
  ConfigureDemo();
  bar().Value(100);
  // The second write lands on the thumb the first one centred: it stays, and so does 62.
  bar().Value(100);
  EXPECT_FLOAT_EQ(ThumbOffset(), 740.625f);
  EXPECT_EQ(changes(), (std::vector<int32_t>{62}));

  // With both bounds 0 every press maps to 0, the value it already has.
  Configure(0, 0, kLarge, 100);
  PressTrack(2000);
  env.Release(button::kLeft);
  EXPECT_FLOAT_EQ(ThumbOffset(), 1760.0f);
  EXPECT_TRUE(changes().empty());
}

TEST_F(ControlVScrollBarDRTest, WriteOnTheThumbAfterAResizeKeepsItButRemapsTheValue) {
  ConfigureDemo();
  bar().Value(100);
  SizeBar(4470);  // T 3570, m_scale 7.4375; the thumb returns to 0, the value stays 62
  EXPECT_FLOAT_EQ(ThumbOffset(), 0.0f);
  EXPECT_EQ(bar().Value(), 62);
  // p = 20 * 7.4375 + 240 = 388.75 lies on the thumb: it stays, and offset 0 maps to 0.
  bar().Value(20);
  EXPECT_FLOAT_EQ(ThumbOffset(), 0.0f);
  EXPECT_EQ(changes(), (std::vector<int32_t>{62, 0}));
}

TEST_F(ControlVScrollBarDRTest, AnyButtonPressBesideTheThumbCentresIt) {
  for (const int16_t pressed : {button::kLeft, button::kRight, button::kMiddle}) {
    SCOPED_TRACE(pressed);
    ConfigureDemo();
    PressTrack(1000, pressed);
    EXPECT_FLOAT_EQ(ThumbOffset(), 760.0f);
    EXPECT_EQ(bar().Value(), 64);  // 760 * 258 / 3075 = 63.8
    env.Release(pressed);
    bar().Value(0);
  }
}

TEST_F(ControlVScrollBarDRTest, MovesWithOtherButtonsNeitherDragNorConfine) {
  ConfigureDemo();
  PressTrack(1000, button::kRight);
  env.MoveBy(0, 10);
  env.Press(button::kLeft);  // lands on the thumb it centred, which stays
  env.MoveBy(0, 10);         // left and right held together: code 3
  EXPECT_FLOAT_EQ(ThumbOffset(), 760.0f);
  EXPECT_EQ(Clip(), Desktop());
}

TEST_F(ControlVScrollBarDRTest, PressOverTheThumbImageDoesNothing) {
  ConfigureDemo();
  bar().Value(100);  // thumb 740.625 .. 1220.625
  changes().clear();
  PressTrack(1000);
  env.MoveBy(0, 3);
  EXPECT_FLOAT_EQ(ThumbOffset(), 740.625f);
  EXPECT_TRUE(changes().empty());
  EXPECT_EQ(Clip(), Desktop());
}

TEST_F(ControlVScrollBarDRTest, DragMapsTheThumbOffsetToTheValue) {
  ConfigureDemo();
  PressTrack(1000);
  AimAtTrack(1000);
  struct Case {
    float offset;
    int32_t value;
  };
  const Case cases[] = {{3075, 258}, {12, 1}, {1500, 126}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // Anchored 240 twips into the thumb.
    DragAlong(ThumbOffset() + 240.0f, c.offset + 240.0f);
    EXPECT_FLOAT_EQ(ThumbOffset(), c.offset);
    EXPECT_EQ(bar().Value(), c.value);
  }
}

TEST_F(ControlVScrollBarDRTest, DragByLessThanAValueStepRaisesNoChange) {
  ConfigureDemo();
  PressTrack(1000);
  changes().clear();
  AimAtTrack(1000);
  AimAtTrack(1005);  // offset 765: 64.2 still rounds to 64
  EXPECT_FLOAT_EQ(ThumbOffset(), 765.0f);
  EXPECT_TRUE(changes().empty());
}

TEST_F(ControlVScrollBarDRTest, ThumbFollowsOnlyWithinAHundredTwips) {
  ConfigureDemo();
  PressTrack(1000);  // thumb 760 .. 1240
  AimAtTrack(1341);  // 101 twips past its end
  EXPECT_FLOAT_EQ(ThumbOffset(), 760.0f);
  // The move still started the drag, with the anchor 581 taken outside the thumb; the
  // confinement ends with the track, at 437.
  EXPECT_EQ(Clip(), (ScreenRect{100, 239, 129, 437}));
  // With that anchor the thumb would sit at 775: still beyond the window, it stays.
  AimAtTrack(1356);
  EXPECT_FLOAT_EQ(ThumbOffset(), 760.0f);
  // Back within 100 twips of the thumb's end it follows, kept at the anchor's distance.
  AimAtTrack(1300);
  EXPECT_FLOAT_EQ(ThumbOffset(), 719.0f);
  env.Release(button::kLeft);
  AimAtTrack(200);  // off the thumb: ends the drag
  // The drag marked the thumb moved: the next step starts from the thumb's centre, 959.
  ClickBox("PictBas");
  EXPECT_FLOAT_EQ(ThumbOffset(), 959.0f + kLarge - 240.0f);
}

TEST_F(ControlVScrollBarDRTest, NextStepStartsFromTheThumbOnlyAfterADrag) {
  struct Case {
    bool drag;
    float thumbTop;
  };
  // After a drag the step re-reads the thumb's centre (2000); after a plain press it
  // continues from the last stepping position (240) and the thumb jumps back.
  // The stepping position carries over from one case to the next; the plain press goes first.
  const Case cases[] = {{false, kLarge}, {true, 2000.0f + kLarge - 240.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    ConfigureDemo();
    ClickBox("PictBas");
    PressTrack(2000);
    if (c.drag) AimAtTrack(2000);
    env.Release(button::kLeft);
    AimAtTrack(200);  // off the thumb: ends the drag, if any
    ClickBox("PictBas");
    EXPECT_FLOAT_EQ(ThumbOffset(), c.thumbTop);
    bar().Value(0);
  }
}

TEST_F(ControlVScrollBarDRTest, TriangleFansPointUpOrDownAndOtherTextsDrawNothing) {
  PictureBox& box = Surface("PictHaut");
  struct Case {
    std::string fleche;
    float height;
    bool draws;
  };
  const Case cases[] = {{"^", 150, false}, {"", 150, false}, {"<<", 150, false},
                        {"<", -1, false},  {"<", 0, true},   {">", 150, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fleche + " " + std::to_string(c.height));
    bar().Triangle(box, 150, 150, "<", 0);
    const PixelBuffer before = box.Image();
    bar().Triangle(box, 150, c.height, c.fleche, 12);
    EXPECT_EQ(box.ForeColor(), QBColor(12));
    int32_t red = 0;
    for (const uint32_t pixel : box.Image().Pixels()) red += PixelToColour(pixel) == RGB(255, 0, 0);
    EXPECT_EQ(red > 0, c.draws);
    if (!c.draws) {
      EXPECT_EQ(box.Image().Pixels(), before.Pixels());
    }
  }
  // Height 0 is a single line from the apex (14, 14) towards the base's start (10, 14),
  // which a line leaves out.
  bar().Triangle(box, 150, 150, "<", 0);
  bar().Triangle(box, 150, 0, "<", 12);
  for (int32_t x = 11; x <= 14; ++x) {
    EXPECT_EQ(PixelToColour(box.Image().Pixel(x, 14)), RGB(255, 0, 0)) << x;
  }
  EXPECT_NE(PixelToColour(box.Image().Pixel(10, 14)), RGB(255, 0, 0));
  // ">" has its apex at the bottom centre (14, 20), alone on its row, and its base on top.
  bar().Triangle(box, 150, 150, ">", 12);
  EXPECT_EQ(PixelToColour(box.Image().Pixel(14, 20)), RGB(255, 0, 0));
  EXPECT_NE(PixelToColour(box.Image().Pixel(12, 20)), RGB(255, 0, 0));
  EXPECT_EQ(PixelToColour(box.Image().Pixel(11, 11)), RGB(255, 0, 0));
}

// A plain picture of a size no thumb icon has, to tell an adopted picture by its size.
Picture PictureOfPixels(int32_t width, int32_t height) {
  return Picture(PixelBuffer(width, height, 0xFF804020u));
}

// A bar holding images placed by its owner: the last whose name begins with "Image" and
// that has a picture gives the thumb its picture.
class ContainedImagesWindow : public Window {
 public:
  ContainedImagesWindow() : Window("Contained") {
    Move(0, 0, 9000, 6000);
    bar = &Add<ControlVScrollBarDR>("Bar");
    Contain("Image1", Picture::FromBytes(assets::GripIcon()));
    imageB = &Contain("ImageB", PictureOfPixels(20, 12));
    Contain("image2", Picture::FromBytes(assets::FaceBitmap()));
    bar->AddContained<Label>("ImageLabel");
    bar->AddContained<Image>("ImageEmpty");
    bar->Move(600, 120, 435, 4455);
  }
  Image& Contain(const char* name, Picture picture) {
    Image& image = bar->AddContained<Image>(name);
    image.Picture(std::move(picture));
    image.Visible(false);
    return image;
  }
  ControlVScrollBarDR* bar;
  Image* imageB;
};

TEST_F(ControlVScrollBarDRTest, ThumbTakesThePictureOfTheLastContainedImage) {
  auto& owner = env.Open<ContainedImagesWindow>();
  const Image& thumb = *owner.bar->FindAs<Image>("ImgCurseur");
  EXPECT_EQ(thumb.Picture(), owner.imageB->Picture());
  // Unstretched, the thumb takes the adopted picture's natural size: 20 x 12 pixels.
  EXPECT_FLOAT_EQ(thumb.Height(), static_cast<float>(owner.imageB->Picture().Height()) * 15.0f);
  ExpectGeometry(thumb, {67.5f, 0, 300, 180});
  EXPECT_FALSE(thumb.Stretch());
}

// The contained images of one case, in the order the owner places them; the bar is then
// sized, which adopts the picture, and its range set so a value maps to whole twips.
struct ContainedPicture {
  const char* name;
  int32_t width, height;  // pixels
};

class ContainedPicturesWindow : public Window {
 public:
  explicit ContainedPicturesWindow(const std::vector<ContainedPicture>& pictures)
      : Window("Contained"), bar(Add<ControlVScrollBarDR>("Bar")) {
    Move(0, 0, 9000, 6000);
    for (const ContainedPicture& contained : pictures) {
      Image& image = bar.AddContained<Image>(contained.name);
      image.Picture(PictureOfPixels(contained.width, contained.height));
      image.Visible(false);
    }
    bar.Move(600, 120, 435, 4455);
    bar.Max(3375);
  }
  ControlVScrollBarDR& bar;
};

TEST_F(ControlVScrollBarDRTest, AdoptedPictureSetsTheThumbsSizeAndTheScaleOfValueWrites) {
  struct Case {
    const char* name;
    std::vector<ContainedPicture> pictures;
    Box thumb;
    float thumbAt100;  // after writing Value 100
    int32_t value;
  };
  const Case cases[] = {
      // 20 x 12 pixels: L 180, m_scale 3555 / 180 = 19.75, so p = 2065 and the thumb is
      // centred at 1975, which maps to 1975 * 3375 / 3375.
      {"the later match wins; lower case is ignored",
       {{"Image1", 8, 40}, {"ImageB", 20, 12}, {"image1", 28, 24}},
       {67.5f, 0, 300, 180},
       1975.0f,
       1975},
      // 8 x 40 pixels: L 600, m_scale 5.925, p = 892.5, thumb at 592.5; 676.7 rounds to 677.
      {"the later match wins whatever its name",
       {{"ImageB", 20, 12}, {"Image1", 8, 40}},
       {157.5f, 0, 120, 600},
       592.5f,
       677},
      {"a name that only begins with Image matches",
       {{"Imagery", 20, 12}},
       {67.5f, 0, 300, 180},
       1975.0f,
       1975},
      // The default 32 x 32 thumb: m_scale 7.40625, thumb at 740.625; 812.9 rounds to 813.
      {"no match keeps the default thumb",
       {{"image1", 20, 12}, {"IMAGE1", 20, 12}, {"Imag", 20, 12}, {"", 20, 12}},
       {-22.5f, 0, 480, 480},
       740.625f,
       813},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& owner = env.Open<ContainedPicturesWindow>(c.pictures);
    const Image& thumb = *owner.bar.FindAs<Image>("ImgCurseur");
    ExpectGeometry(thumb, c.thumb);
    owner.bar.Value(100);
    EXPECT_FLOAT_EQ(thumb.Top(), c.thumbAt100);
    EXPECT_EQ(owner.bar.Value(), c.value);
  }
}

}  // namespace
}  // namespace twipkit
