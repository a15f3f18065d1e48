// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "twipkit/host/sdl/SdlVideoDrivers.h"

namespace twipkit {
namespace {

using sdl_video_drivers::UnknownRequest;

// The request is split at commas and empty pieces are dropped, so ",nonsense," names one driver
// and "," none. One known name is enough for the whole list to pass. Blanks are kept, which makes
// " x11" unknown, and "x1" does not match as the beginning of "x11".
TEST(SdlVideoDriversTest, ARequestNamingNoBuiltDriverSaysWhichAndWhatThereIs) {
  // A fixed list, so the expected texts do not depend on the SDL at hand.
  const std::vector<std::string> built = {"x11", "wayland", "dummy"};
  const struct {
    const char* requested;
    const char* reason;  // empty: SDL has one of the drivers asked for, or none was asked
  } cases[] = {
      {"nonsense",
       "SDL's video driver \"nonsense\" does not exist (SDL has x11, wayland and dummy)"},
      {"x11", ""},
      {"X11", ""},  // SDL compares names in any case
      {"nonsense,wayland", ""},
      {"", ""},
      {",", ""},
      {"x1", "SDL's video driver \"x1\" does not exist (SDL has x11, wayland and dummy)"},
      {" x11", "SDL's video driver \" x11\" does not exist (SDL has x11, wayland and dummy)"},
      {",nonsense,",
       "SDL's video driver \"nonsense\" does not exist (SDL has x11, wayland and dummy)"},
      {"a,b,c",
       "SDL's video drivers \"a\", \"b\" and \"c\" do not exist (SDL has x11, wayland and dummy)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.requested);
    // An absent reason and an empty one look alike here.
    EXPECT_EQ(UnknownRequest(c.requested, built).value_or(""), c.reason);
  }
  // Checked against nullopt itself, which the table cannot tell from an empty text.
  EXPECT_EQ(UnknownRequest("x11", {"x11"}), std::nullopt);
  EXPECT_EQ(UnknownRequest("x11", {}).value_or(""),
            "SDL's video driver \"x11\" does not exist (SDL has none)");
}

// What the line lists is what SDL itself would accept.
TEST(SdlVideoDriversTest, TheBuiltDriversIncludeTheOnesThatDrawIntoMemory) {
  // This time the list comes from SDL.
  const std::vector<std::string> built = sdl_video_drivers::Built();
  for (const char* driver : {"dummy", "offscreen"}) {
    EXPECT_NE(std::find(built.begin(), built.end(), driver), built.end()) << driver;
    EXPECT_EQ(UnknownRequest(driver, built), std::nullopt);
  }
}

}  // namespace
}  // namespace twipkit
