// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "twipkit/app/Form1.h"
#include "twipkit/app/Gallery.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/widgets/CompositeControl.h"
#include "twipkit/host/widgets/Label.h"
#include "twipkit/host/widgets/PictureBox.h"
#include "twipkit/host/widgets/TextBox.h"
#include "twipkit/host/widgets/Window.h"
#include "twipkit/tests/support/DamagedFrame.h"

namespace twipkit {
namespace {

// The window composed band by band, rows at a time from the top, as the SDL platform does.
PixelBuffer ComposedInBands(HeadlessHost& env, Window& window, int32_t rows) {
  PixelBuffer assembled(window.PixelWidth(), window.PixelHeight(), 0);
  PixelBuffer band(window.PixelWidth(), rows, 0);
  for (int32_t top = 0; top < assembled.Height(); top += rows) {
    env.RenderBand(window, band, top);
    assembled.Blit(0, top, band.Width(), band.Height(), band, 0, 0, RasterOp::kSrcCopy);
  }
  return assembled;
}

// A platform that composes band by band must show exactly what a whole frame shows,
// whatever the band height and even with widgets straddling band edges.
TEST(WindowTest, BandsComposeTheSamePictureAsTheWholeFrame) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  form.Text3.Text("Essai10 twipkit");  // text that band edges cut through
  form.Text3.SelStart(3);
  env.MoveToWindow(form, 550, 290);
  env.Press();  // a green arrow and a moved thumb, so not only the loaded picture is checked
  env.Advance(150);
  const PixelBuffer whole = env.Render(form);
  for (const int32_t rows : {1, 7, 32, 323, 324, 1000}) {
    EXPECT_EQ(ComposedInBands(env, form, rows).Pixels(), whole.Pixels()) << rows << " rows a band";
  }
}

// A widget whose background is left unpainted because children cover it must really be
// covered: composed over two different leftovers, every window gives the same pixels.
// The picture box is written through directly with pixels that let the window show
// through, after which its image no longer counts as covering and is blended, not copied.
class SeeThroughWindow : public Window {
 public:
  SeeThroughWindow() : Window("SeeThrough"), box(Add<PictureBox>("Box")) {
    Move(0, 0, 3000, 2000);
    box.Move(300, 300, 1500, 1200);
    PixelBuffer& image = box.Image();
    image.FillRect({5, 5, 40, 30}, 0x40FF0000u);
    image.SetPixel(60, 10, 0u);
    box.ImageChanged();
    Add<Label>("Caption").Move(2000, 300, 600, 300);
    TextBox& hidden = Add<TextBox>("Hidden");
    hidden.Move(300, 1600, 1000, 300);
    hidden.Visible(false);
  }
  PictureBox& box;
};

TEST(WindowTest, EveryPixelIsPaintedWhateverTheFrameHeldBefore) {
  HeadlessHost env;
  const std::vector<std::pair<std::string, std::function<Window&()>>> windows = {
      {"Form1", [&]() -> Window& { return env.Open<Form1>(); }},
      {"Gallery", [&]() -> Window& { return env.Open<Gallery>(); }},
      {"SeeThrough", [&]() -> Window& { return env.Open<SeeThroughWindow>(); }}};
  for (const auto& [name, open] : windows) {
    Window& window = open();
    PixelBuffer black(window.PixelWidth(), window.PixelHeight(), 0xFF000000u);
    PixelBuffer white(window.PixelWidth(), window.PixelHeight(), 0xFFFFFFFFu);
    env.RenderBand(window, black, 0);
    env.RenderBand(window, white, 0);
    EXPECT_EQ(black.Pixels(), white.Pixels()) << name;
    // Copying the see-through pixels as they are would leave them see-through on screen.
    EXPECT_TRUE(black.Opaque()) << name;
  }
}

TEST(WindowTest, ABandBelowTheWindowIsLeftAlone) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  PixelBuffer band(form.PixelWidth(), 8, 0xFF123456u);
  env.RenderBand(form, band, form.PixelHeight() + 5);
  env.RenderBand(form, band, -1000);
  for (const uint32_t pixel : band.Pixels()) EXPECT_EQ(pixel, 0xFF123456u);
}

bool Damaged(const Window& window, int32_t x, int32_t y) {
  const std::vector<PixelRect>& damage = window.Damage();
  return std::any_of(damage.begin(), damage.end(), [x, y](PixelRect r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  });
}

// The pixels that differ between two whole compositions and lie outside the damage.
int32_t ChangedOutsideTheDamage(const Window& window, const PixelBuffer& before,
                                const PixelBuffer& after) {
  int32_t outside = 0;
  for (int32_t y = 0; y < after.Height(); ++y) {
    for (int32_t x = 0; x < after.Width(); ++x) {
      outside += after.Pixel(x, y) != before.Pixel(x, y) && !Damaged(window, x, y) ? 1 : 0;
    }
  }
  return outside;
}

// Changes to the demonstration window of every kind: values, text, the caret, the pointer on
// a bar, visibility, places and sizes.
std::vector<std::pair<const char*, std::function<void()>>> Changes(HeadlessHost& env, Form1& form) {
  PointerDispatcher& pointer = env.Host().Pointer();
  return {
      {"vertical value", [&form] { form.ControlVScrollBarDR1.Value(100); }},
      {"horizontal value", [&form] { form.ControlHScrollBarDR1.Value(500); }},
      {"text", [&form] { form.Text3.Text("Essai10"); }},
      {"caret", [&form] { form.Text3.SelStart(3); }},
      {"press on an arrow box", [&] { pointer.Press(form, 8250, 4350, 1, 0); }},
      {"release", [&] { pointer.Release(form, 8250, 4350, 1, 0); }},
      {"press on the track", [&] { pointer.Press(form, 5000, 4140, 1, 0); }},
      {"drag", [&] { pointer.Move(form, 5600, 4200, 1, 0); }},
      {"end of the drag", [&] { pointer.Release(form, 5600, 4200, 1, 0); }},
      {"hide", [&form] { form.Text3.Visible(false); }},
      {"show", [&form] { form.Text3.Visible(true); }},
      {"move", [&form] { form.Text3.Move(1000, 1000); }},
      {"resize a bar", [&form] { form.ControlVScrollBarDR1.Height(3000); }},
  };
}

// Platforms compose only what was damaged, so every pixel a change alters must lie inside
// the damage it leaves.
TEST(WindowTest, TheDamageCoversEveryPixelAChangeAlters) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  for (const auto& [what, change] : Changes(env, form)) {
    const PixelBuffer before = env.RenderWhole(form);
    env.Render(form);
    change();
    EXPECT_EQ(ChangedOutsideTheDamage(form, before, env.RenderWhole(form)), 0) << what;
  }
}

// The same at the scales a desktop draws at, in device pixels: the frame composed from what
// each change damaged is the whole window composed afresh, and bands of logical rows, each
// the device rows of its rows, make up the same picture.
class WindowScaleTest : public ::testing::TestWithParam<const char*> {
 protected:
  HeadlessHost env{1920, 1080, DeviceScale::Named(GetParam()).value()};
};

INSTANTIATE_TEST_SUITE_P(Scales, WindowScaleTest, ::testing::Values("1.5", "2"),
                         [](const auto& scaleInfo) {
                           std::string name = scaleInfo.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return "Scale" + name;
                         });

TEST_P(WindowScaleTest, EachChangeComposesWhatItDamagedAsTheWholeWindowWouldBe) {
  Form1& form = env.Open<Form1>();
  const std::optional<std::string> opened = testing_support::DamagedFrameDiffers(env, form);
  EXPECT_FALSE(opened) << "opened: " << *opened;
  for (const auto& [what, change] : Changes(env, form)) {
    change();
    const std::optional<std::string> differs = testing_support::DamagedFrameDiffers(env, form);
    EXPECT_FALSE(differs) << what << ": " << *differs;
  }
}

TEST_P(WindowScaleTest, BandsComposeTheSamePictureAsTheWholeFrame) {
  Form1& form = env.Open<Form1>();
  form.Text3.Text("Essai10 twipkit");
  form.Text3.SelStart(3);
  const DeviceScale& scale = form.Scale();
  const PixelBuffer whole = env.Render(form);
  for (const int32_t rows : {1, 7, 32, 323}) {
    PixelBuffer assembled(whole.Width(), whole.Height(), 0);
    PixelBuffer band(whole.Width(), scale.ToDevice(rows), 0);
    for (int32_t top = 0; top < form.PixelHeight(); top += rows) {
      env.RenderBand(form, band, top);
      const int32_t deviceTop = scale.ToDevice(top);
      assembled.Blit(0, deviceTop, band.Width(), scale.ToDevice(top + rows) - deviceTop, band, 0, 0,
                     RasterOp::kSrcCopy);
    }
    EXPECT_EQ(assembled.Pixels(), whole.Pixels()) << rows << " rows a band";
  }
}

bool Inside(PixelRect inner, PixelRect outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// What a frame composes is what was damaged, so a change must damage no more than the
// widgets it touches show: a bar's value its bar, a move where the widget was and is, a
// hidden widget nothing, a child only as far as its container shows it.
TEST(WindowTest, AChangeDamagesOnlyWhereItsWidgetsShow) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  Widget& panel = *form.ControlCombo1.Find("PictList");
  Widget& track = *form.ControlVScrollBarDR1.Find("PictImg");
  Widget& thumb = *form.ControlVScrollBarDR1.Find("ImgCurseur");
  const PixelRect textBefore = form.Text3.WindowPixelBounds();
  const struct Case {
    const char* what;
    std::function<void()> change;
    std::function<PixelRect()> within;
  } cases[] = {
      {"a bar's value", [&] { form.ControlVScrollBarDR1.Value(100); },
       [&] { return form.ControlVScrollBarDR1.WindowPixelBounds(); }},
      {"the caret", [&] { form.Text3.SelStart(3); },
       [&] { return form.Text3.WindowPixelBounds(); }},
      {"a move", [&] { form.Text3.Move(1000, 1000); },
       [&] { return Union(textBefore, form.Text3.WindowPixelBounds()); }},
      {"a hidden panel moved", [&] { panel.Move(0, 0, 3000, 3000); }, [] { return PixelRect{}; }},
      {"a thumb moved out of its track", [&] { thumb.Top(-20000); },
       [&] { return track.WindowPixelBounds(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    env.Render(form);
    c.change();
    const PixelRect within = c.within();
    for (const PixelRect& damaged : form.Damage()) {
      EXPECT_TRUE(Inside(damaged, within))
          << damaged.left << "," << damaged.top << "-" << damaged.right << "," << damaged.bottom;
    }
  }
}

// A control that takes the focus itself at (600, 300) px, 40 x 30, and a text box.
class CueWindow : public Window {
 public:
  CueWindow()
      : Window("Cues"), control(Add<CompositeControl>("Control")), text(Add<TextBox>("Text")) {
    Move(0, 0, 15000, 7500);
    BackColor(RGB(255, 255, 255));
    control.Move(9000, 4500, 600, 450);
    text.Move(300, 300, 1500, 285);
  }
  CompositeControl& control;
  TextBox& text;
};

class FocusCueTest : public ::testing::Test {
 protected:
  FocusCueTest() : window(env.Open<CueWindow>()) {}
  Colour At(int32_t x, int32_t y) { return PixelToColour(env.Render(window).Pixel(x, y)); }

  HeadlessHost env;
  CueWindow& window;
  const Colour face = SystemColour(system_colour::kButtonFace);
  const Colour inverted = ResolveColour(face) ^ 0x00FFFFFF;
};

TEST_F(FocusCueTest, TheFocusedControlIsOutlinedOnlyOnceTheKeyboardHasBeenUsed) {
  ASSERT_EQ(env.Host().Focus().Focused(), &window.control);
  const PixelBuffer untouched = env.Render(window);
  env.MoveToWindow(window, 610, 310);
  env.Press();
  env.Release();
  EXPECT_EQ(env.Render(window).Pixels(), untouched.Pixels()) << "the pointer shows no cue";

  env.Key(Key::kDown);  // a key the control does nothing with still shows the cue
  EXPECT_TRUE(window.FocusCuesShown());
  // A dotted outline on the control's edge pixels, every other one inverted.
  EXPECT_EQ(At(600, 300), inverted);
  EXPECT_EQ(At(601, 300), ResolveColour(face));
  EXPECT_EQ(At(639, 301), inverted);
  EXPECT_EQ(At(600, 329), ResolveColour(face));
  EXPECT_EQ(At(601, 329), inverted);
  EXPECT_EQ(At(620, 315), ResolveColour(face));  // inside, untouched

  // The text box shows its focus with its caret: with the focus there, no outline at all.
  env.Key(Key::kTab);
  ASSERT_EQ(env.Host().Focus().Focused(), &window.text);
  const PixelBuffer& onText = env.Render(window);
  EXPECT_EQ(PixelToColour(onText.Pixel(600, 300)), ResolveColour(face));
  env.Key(Key::kTab);
  EXPECT_EQ(At(600, 300), inverted);
}

TEST_F(FocusCueTest, BandsAndTheDamageAgreeWithTheCue) {
  const PixelBuffer before = env.Render(window);
  // Straight to the focus manager: the host would present the change and forget its area.
  env.Host().Focus().KeyDown(window, Key::kDown, 0);
  const PixelBuffer whole = env.RenderWhole(window);
  EXPECT_EQ(ChangedOutsideTheDamage(window, before, whole), 0);
  // Bands that start on odd rows dot the outline as the whole frame does.
  for (const int32_t rows : {1, 7, 301}) {
    EXPECT_EQ(ComposedInBands(env, window, rows).Pixels(), whole.Pixels())
        << rows << " rows a band";
  }
}

}  // namespace
}  // namespace twipkit
