// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "twipkit/app/Form1.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/sdl/SdlPlatform.h"
#include "twipkit/host/sdl/SdlWindowView.h"
#include "twipkit/host/sdl/UnshownWindow.h"
#include "twipkit/host/values/DeviceScale.h"

namespace twipkit {
namespace {

// SDL's offscreen driver gives windows real surfaces without a display; software frames
// as the platform has them, so no GL library is loaded for them.
class SdlWindowViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_Quit(); }

  // Pixels of the window surface that differ in colour from a whole frame composed afresh;
  // beyond the frame, from the background pixel.
  static int32_t Differences(const SdlWindowView& view, const PixelBuffer& frame,
                             uint32_t background = 0) {
    const SDL_Surface* surface = SDL_GetWindowSurface(view.Get());
    int32_t differing = 0;
    for (int32_t y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch);
      for (int32_t x = 0; x < surface->w; ++x) {
        const bool inFrame = x < frame.Width() && y < frame.Height();
        const uint32_t expected = inFrame ? frame.Pixel(x, y) : background;
        differing += ((row[x] ^ expected) & 0x00FFFFFFu) != 0 ? 1 : 0;
      }
    }
    return differing;
  }
};

// The same at every scale: the surface then shows the window composed in device pixels, and
// its damage the device pixels of the damaged logical ones.
class SdlWindowViewScaleTest : public SdlWindowViewTest,
                               public ::testing::WithParamInterface<const char*> {
 protected:
  DeviceScale scale = DeviceScale::Named(GetParam()).value();
  // What the view must show: the whole window composed at the scale. The host's own frame
  // is brought up to date first, which forgets what was damaged, as a present does.
  PixelBuffer Shown(HeadlessHost& env, Window& window) const {
    env.Render(window);
    return env.RenderWhole(window, scale);
  }
};

INSTANTIATE_TEST_SUITE_P(Scales, SdlWindowViewScaleTest,
                         ::testing::Values("1", "1.25", "1.5", "2", "3"),
                         [](const auto& scaleInfo) {
                           std::string name = scaleInfo.param;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return "Scale" + name;
                         });

// A present composes only the area that changed and sends only what differs, so after
// every change the surface must still show exactly what composing the whole window shows.
TEST_P(SdlWindowViewScaleTest, TheSurfaceShowsTheWholeFrameAfterEveryChange) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  SdlWindowView view(form, std::nullopt, scale);
  ASSERT_NE(view.Get(), nullptr) << SDL_GetError();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(view.Get(), &width, &height);
  EXPECT_EQ(width, scale.DeviceSize(form.PixelWidth()));
  EXPECT_EQ(height, scale.DeviceSize(form.PixelHeight()));
  form.Invalidate();
  view.Present();
  EXPECT_EQ(Differences(view, Shown(env, form)), 0) << "first present";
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
      {"move", [&] { form.Text3.Move(1000, 1000); }},
      {"resize a bar", [&] { form.ControlVScrollBarDR1.Height(3000); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    view.Present();
    EXPECT_EQ(Differences(view, Shown(env, form)), 0) << what;
  }
}

// A present writes to the surface only inside what was damaged: painted over with a colour
// the window never shows, the surface keeps it everywhere else, and shows the whole frame
// inside the damage.
TEST_P(SdlWindowViewScaleTest, APresentWritesOnlyWhatWasDamaged) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  SdlWindowView view(form, std::nullopt, scale);
  ASSERT_NE(view.Get(), nullptr) << SDL_GetError();
  view.Present();
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"vertical value", [&] { form.ControlVScrollBarDR1.Value(100); }},
      {"text", [&] { form.Text3.Text("Essai10"); }},
      {"move", [&] { form.Text3.Move(1000, 1000); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    env.Render(form);  // what came before is presented and forgotten
    SDL_Surface* surface = SDL_GetWindowSurface(view.Get());
    const uint32_t sentinel = SDL_MapRGB(surface->format, 1, 254, 3);
    SDL_FillRect(surface, nullptr, sentinel);
    change();
    const std::vector<PixelRect> damage = form.Damage();
    ASSERT_FALSE(damage.empty());
    view.Present();
    const PixelBuffer whole = env.RenderWhole(form, scale);
    int32_t wrongInside = 0;
    int32_t writtenOutside = 0;
    for (int32_t y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(surface->pixels) + ptrdiff_t{y} * surface->pitch);
      const int32_t logicalY = scale.ToLogical(y);
      for (int32_t x = 0; x < surface->w; ++x) {
        const int32_t logicalX = scale.ToLogical(x);
        const bool damaged = std::any_of(damage.begin(), damage.end(), [&](PixelRect r) {
          return logicalX >= r.left && logicalX < r.right && logicalY >= r.top &&
                 logicalY < r.bottom;
        });
        if (damaged) {
          wrongInside += ((row[x] ^ whole.Pixel(x, y)) & 0x00FFFFFFu) != 0 ? 1 : 0;
        } else {
          writtenOutside += row[x] != sentinel ? 1 : 0;
        }
      }
    }
    EXPECT_EQ(wrongInside, 0);
    EXPECT_EQ(writtenOutside, 0);
  }
}

// Without a window manager another client may make the window any size: beyond the
// window's own pixels the surface shows its background colour, also after shrinking and
// growing again, and a new background colour reaches there too.
TEST_P(SdlWindowViewScaleTest, ASurfaceLargerThanTheWindowShowsItsBackgroundBeyondIt) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  SdlWindowView view(form, std::nullopt, scale);
  form.Invalidate();
  view.Present();
  const int32_t width = scale.DeviceSize(form.PixelWidth());
  const int32_t height = scale.DeviceSize(form.PixelHeight());
  const struct Case {
    const char* what;
    int w;
    int h;
    Colour background;
  } cases[] = {
      {"wider and taller", width + 130, height + 70, form.BackColor()},
      {"smaller", width / 2, height / 3, form.BackColor()},
      {"larger again", width + 7, height + 300, form.BackColor()},
      {"taller only", width, height + 1, form.BackColor()},
      {"a new background", width + 40, height + 40, RGB(10, 200, 30)},
  };
  for (const auto& c : cases) {
    SDL_SetWindowSize(view.Get(), c.w, c.h);
    view.Expose();
    if (c.background != form.BackColor()) {
      form.BackColor(c.background);
      view.Present();
    }
    EXPECT_EQ(Differences(view, Shown(env, form), ColourToPixel(c.background)), 0) << c.what;
  }
}

// A window drawn at one scale and then at this one takes the device size of this one and
// shows its frame as it is, changes made before included.
TEST_P(SdlWindowViewScaleTest, ARescaledWindowShowsItsFrameAtTheNewScale) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  const DeviceScale before = scale.IsOne() ? DeviceScale::Named("2").value() : DeviceScale();
  SdlWindowView view(form, std::nullopt, before);
  form.Invalidate();
  view.Present();
  form.ControlVScrollBarDR1.Value(100);
  view.Rescale(scale);
  EXPECT_TRUE(form.Dirty());
  view.Present();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(view.Get(), &width, &height);
  EXPECT_EQ(width, scale.DeviceSize(form.PixelWidth()));
  EXPECT_EQ(height, scale.DeviceSize(form.PixelHeight()));
  EXPECT_EQ(Differences(view, Shown(env, form)), 0);
}

TEST_F(SdlWindowViewTest, AWindowSdlCannotMakeEndsTheProgramWithTheReason) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  EXPECT_EXIT(
      {
        unshown_window::NameProgram("a program");
        // SDL opens its video again for a window, here on a driver there is not.
        while (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "none");
        const SdlWindowView view(form, std::nullopt);
      },
      ::testing::ExitedWithCode(kNoDisplayStatus), "^a program: SDL cannot make its window: .+\n$");
}

}  // namespace
}  // namespace twipkit
