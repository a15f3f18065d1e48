#include <gtest/gtest.h>

#include "app/Form1.h"
#include "host/Window.h"
#include "host/headless/HeadlessHost.h"

namespace twipkit {
namespace {

// A platform that composes band by band must show exactly what a whole frame shows,
// whatever the band height and even with widgets straddling band edges.
TEST(WindowTest, BandsComposeTheSamePictureAsTheWholeFrame) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  env.MoveToWindow(form, 550, 290);
  env.Press();  // a green arrow and a moved thumb, so not only the loaded picture is checked
  env.Advance(150);
  const PixelBuffer whole = env.Render(form);
  for (const int32_t rows : {1, 7, 32, 323, 324, 1000}) {
    PixelBuffer assembled(whole.Width(), whole.Height(), 0);
    PixelBuffer band(whole.Width(), rows, 0);
    for (int32_t top = 0; top < whole.Height(); top += rows) {
      form.ComposeBand(band, top);
      assembled.Blit(0, top, band.Width(), band.Height(), band, 0, 0, RasterOp::kSrcCopy);
    }
    EXPECT_EQ(assembled.Pixels(), whole.Pixels()) << rows << " rows a band";
  }
}

TEST(WindowTest, ABandBelowTheWindowIsLeftAlone) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  PixelBuffer band(form.PixelWidth(), 8, 0xFF123456u);
  form.ComposeBand(band, form.PixelHeight() + 5);
  form.ComposeBand(band, -1000);
  for (const uint32_t pixel : band.Pixels()) EXPECT_EQ(pixel, 0xFF123456u);
}

}  // namespace
}  // namespace twipkit
