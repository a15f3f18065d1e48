// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "twipkit/host/sdl/DesktopScale.h"

namespace twipkit {
namespace {

// The value is dots per inch, with 96 standing for scale 1, and the quotient goes to the nearest
// scale there is. So 120 gives 1.25, 100 (about 1.04) falls to 1, and 5000 is held at the largest,
// 3.
TEST(DesktopScaleTest, XftDpiInTheResourcesGivesTheNearestScale) {
  // Three hundred nines still fit in a double, so they end at 3; the row that joins two such
  // strings overflows and gives no scale.
  const std::string huge(300, '9');
  const struct {
    // A std::string and not a plain pointer, so that one row can hold a null byte as its
    // thirteenth character.
    std::string resources;
    std::optional<double> scale;
  } cases[] = {
      {"", std::nullopt},
      {"Xft.dpi:\t192\n", 2.0},
      {"Xft.dpi:\t96\n", 1.0},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 1.5},
      {"Xft.dpi:\t120", 1.25},
      {"  Xft.dpi  :   288  \r\n", 3.0},
      {"Xft.dpi:144.0\n", 1.5},
      // 168 dpi is halfway between 1.5 and 2.
      {"Xft.dpi:\t168\n", 2.0},
      {"Xft.dpi:\t100\n", 1.0},
      {"Xft.dpi:\t5000\n", 3.0},
      {"Xft.dpi:\t" + huge + "\n", 3.0},
      // Beyond a double.
      {"Xft.dpi:\t1e999\n", std::nullopt},
      {"Xft.dpi:\t" + huge + huge + "\n", std::nullopt},
      {"Xft.dpi:\t0\n", std::nullopt},
      {"Xft.dpi:\t-192\n", std::nullopt},
      {"Xft.dpi:\tnan\n", std::nullopt},
      {"Xft.dpi:\tinf\n", std::nullopt},
      {"Xft.dpi:\t192dpi\n", std::nullopt},
      {"Xft.dpi:\t\n", std::nullopt},
      {"Xft.dpi\t192\n", std::nullopt},
      {"Xft.dpiX:\t192\n", std::nullopt},
      {"*dpi:\t192\n", std::nullopt},
      {"xft.dpi:\t192\n", std::nullopt},
      {"Emacs.font:\tXft.dpi: 192\n", std::nullopt},
      {":\n::\n\n\n", std::nullopt},
      {std::string("Xft.dpi:\t192\0", 13), std::nullopt},
      // The later line stands; one that cannot be read leaves the earlier.
      {"Xft.dpi:\t96\nXft.dpi:\t192\n", 2.0},
      {"Xft.dpi:\t192\nXft.dpi:\tlarge\n", 2.0},
  };
  for (const auto& c : cases) {
    // Cut short so that the rows with hundreds of digits do not flood a failure's message.
    SCOPED_TRACE(c.resources.substr(0, 60));
    const std::optional<DeviceScale> scale = DesktopScale::FromResources(c.resources);
    ASSERT_EQ(scale.has_value(), c.scale.has_value());
    if (c.scale) {
      // Exact comparison holds because each expected factor is a binary fraction.
      EXPECT_EQ(scale->Factor(), *c.scale);
    }
  }
}

TEST(DesktopScaleTest, AScaleAskedForStandsOverTheDesktops) {
  const std::optional<DeviceScale> asked = DeviceScale::Named("1.25");
  // The expected value does not depend on the settings of the machine the test runs on.
  EXPECT_EQ(DesktopScale::Now(asked), *asked);
}

}  // namespace
}  // namespace twipkit
