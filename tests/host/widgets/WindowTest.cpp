#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/Form1.h"
#include "host/widgets/Window.h"
#include "host/headless/HeadlessHost.h"

namespace twipkit {
namespace {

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
    PixelBuffer assembled(whole.Width(), whole.Height(), 0);
    PixelBuffer band(whole.Width(), rows, 0);
    for (int32_t top = 0; top < whole.Height(); top += rows) {
      env.RenderBand(form, band, top);
      assembled.Blit(0, top, band.Width(), band.Height(), band, 0, 0, RasterOp::kSrcCopy);
    }
    EXPECT_EQ(assembled.Pixels(), whole.Pixels()) << rows << " rows a band";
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

// Platforms compose only the rows that changed, so every pixel a change alters must lie
// inside the dirty area it leaves.
TEST(WindowTest, TheDirtyAreaCoversEveryPixelAChangeAlters) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  PointerDispatcher& pointer = env.Host().Pointer();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"vertical value", [&] { form.ControlVScrollBarDR1.Value(100); }},
      {"horizontal value", [&] { form.ControlHScrollBarDR1.Value(500); }},
      {"text", [&] { form.Text3.Text("Essai10"); }},
      {"caret", [&] { form.Text3.SelStart(3); }},
      {"press on an arrow box", [&] { pointer.Press(form, 8250, 4350, 1, 0); }},
      {"release", [&] { pointer.Release(form, 8250, 4350, 1, 0); }},
      {"press on the track", [&] { pointer.Press(form, 5000, 4140, 1, 0); }},
      {"drag", [&] { pointer.Move(form, 5600, 4200, 1, 0); }},
      {"end of the drag", [&] { pointer.Release(form, 5600, 4200, 1, 0); }},
      {"hide", [&] { form.Text3.Visible(false); }},
      {"show", [&] { form.Text3.Visible(true); }},
      {"move", [&] { form.Text3.Move(1000, 1000); }},
      {"resize a bar", [&] { form.ControlVScrollBarDR1.Height(3000); }},
  };
  for (const auto& [what, change] : changes) {
    const PixelBuffer before = env.Render(form);
    change();
    const PixelRect dirty = form.DirtyArea();
    const PixelBuffer& after = env.Render(form);
    int32_t outside = 0;
    for (int32_t y = 0; y < after.Height(); ++y) {
      for (int32_t x = 0; x < after.Width(); ++x) {
        const bool inside =
            x >= dirty.left && x < dirty.right && y >= dirty.top && y < dirty.bottom;
        outside += !inside && after.Pixel(x, y) != before.Pixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(outside, 0) << what;
  }
}

}  // namespace
}  // namespace twipkit
