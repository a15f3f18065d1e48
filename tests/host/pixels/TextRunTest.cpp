// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/TextRun.h"

namespace twipkit {
namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kRed = 0xFF0000FFu;

// A background of two colours, so that text is blended over more than one.
PixelBuffer Striped(int32_t width, int32_t height) {
  PixelBuffer canvas(width, height, 0xFFFFFFFFu);
  for (int32_t y = 0; y < height; y += 2) canvas.FillRect({0, y, width, y + 1}, 0xFFC0C0C0u);
  return canvas;
}

// One kept run drawn again and again, as a widget draws it from frame to frame: each draw
// must show what a run laid out afresh shows there, whatever the draws before it joined.
TEST(TextRunTest, AKeptRunDrawsWhatAFreshRunDrawsAfterAnyDrawBeforeIt) {
  const Font& font = Font::Default();
  const struct Step {
    const char* what;
    const char* text;
    int32_t width;  // the target's
    int32_t x;
    int32_t y;
    PixelRect clip;  // inside the target's bounds
    uint32_t pixel;
  } steps[] = {
      {"a narrow target", "Tj, kept", 20, 3, 2, {0, 0, 20, 20}, kBlack},
      {"then a wide one", "Tj, kept", 160, 3, 2, {0, 0, 160, 20}, kBlack},
      {"under a clip inside the run", "Tj, kept", 160, 3, 2, {10, 5, 30, 9}, kBlack},
      {"moved and in another colour", "Tj, kept", 160, 90, 4, {0, 0, 160, 20}, kRed},
      {"half past the left edge", "Tj, kept", 160, -20, 2, {0, 0, 160, 20}, kBlack},
      {"whole again", "Tj, kept", 160, 40, 2, {0, 0, 160, 20}, kBlack},
      {"the ink left of the origin cut off", "Tj, kept", 160, 0, 2, {0, 0, 160, 20}, kBlack},
      {"half below the bottom", "Tj, kept", 160, 3, 12, {0, 0, 160, 20}, kBlack},
      {"another text", "Other", 160, 3, 2, {0, 0, 160, 20}, kBlack},
      {"no text", "", 160, 3, 2, {0, 0, 160, 20}, kBlack},
      {"text again", "Tj, kept", 160, 3, 2, {0, 0, 160, 20}, kBlack},
  };
  TextRun kept;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    kept.Text(step.text);
    PixelBuffer drawn = Striped(step.width, 20);
    PixelBuffer fresh = drawn;
    font.DrawRun(drawn, step.x, step.y, kept, step.pixel, step.clip);
    font.DrawText(fresh, step.x, step.y, step.text, step.pixel, step.clip);
    EXPECT_EQ(drawn.Pixels(), fresh.Pixels());
  }
}

// A run keeps only the columns a target can show: one far wider than any target lays out
// whole but joins a target's width of it, and still draws its visible part right.
TEST(TextRunTest, ARunWiderThanAnyTargetDrawsItsVisiblePart) {
  const Font& font = Font::Default();
  std::string wide;
  for (int i = 0; i < 20000; ++i) wide += "mw";
  TextRun kept(wide);
  for (const int32_t x : {0, -100000, -5}) {
    SCOPED_TRACE(x);
    PixelBuffer drawn = Striped(64, 16);
    PixelBuffer fresh = drawn;
    font.DrawRun(drawn, x, 1, kept, kBlack, drawn.Bounds());
    font.DrawText(fresh, x, 1, wide, kBlack, fresh.Bounds());
    EXPECT_EQ(drawn.Pixels(), fresh.Pixels());
    EXPECT_NE(drawn.Pixels(), Striped(64, 16).Pixels());
  }
}

}  // namespace
}  // namespace twipkit
