// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/FontPlaces.h"
#include "twipkit/tests/support/TemporaryFolder.h"

namespace twipkit {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kPackage = "fonts-dejavu-core";
// What the standard places say of a family none holds: Windows has a program's own folder
// among them.
#if defined(_WIN32)
constexpr const char* kNotInStandardPlaces =
    "is neither installed in Windows nor beside the program";
#else
constexpr const char* kNotInStandardPlaces = "is not installed";
#endif

std::string FontErrorOf(const FontPlaces& places, const std::string& family) {
  try {
    return "found " + places.FileOf(family, kPackage);
  } catch (const FontError& error) {
    return error.what();
  }
}

class FontPlacesTest : public ::testing::Test {
 protected:
  testing_support::TemporaryFolder temporary_{"twipkit-fonts"};
  fs::path folder_ = temporary_.Path();
};

TEST_F(FontPlacesTest, TheStandardPlacesHoldTheDefaultFamilysRegularFace) {
  const std::string file = FontPlaces::Standard().FileOf(kFamily, kPackage);
  EXPECT_EQ(fs::path(file).filename(), "DejaVuSans.ttf");
  EXPECT_NO_THROW(Font{file});
}

// fontconfig answers every request with some face: a family that nothing holds must still
// be reported missing, also after the whole configuration was read, and the report names
// the family and the package to install.
TEST_F(FontPlacesTest, AFamilyNoPlaceHoldsNamesItselfAndItsPackage) {
  const std::string empty = folder_.string();
  const struct {
    const char* what;
    FontPlaces places;
    const char* family;
    const char* missing;
  } cases[] = {
      {"an empty folder", FontPlaces::Folders({empty}), kFamily, "is not installed"},
      {"no folder", FontPlaces::Folders({}), kFamily, "is not installed"},
      {"a missing folder", FontPlaces::Folders({empty + "/missing"}), kFamily, "is not installed"},
      {"the standard places", FontPlaces::Standard(), "twipkit No Such Family",
       kNotInStandardPlaces},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FontErrorOf(c.places, c.family), std::string("the font \"") + c.family + "\" " +
                                                   c.missing + " (the package " + kPackage +
                                                   " brings it)");
  }
}

TEST_F(FontPlacesTest, AFolderGivenIsLookedIn) {
  const std::string installed = FontPlaces::Standard().FileOf(kFamily, kPackage);
  fs::create_directory(folder_ / "fonts");
  fs::copy_file(installed, folder_ / "fonts" / "copy.ttf");
  const FontPlaces places = FontPlaces::Folders({(folder_ / "missing").string(), folder_.string()});
  EXPECT_EQ(places.FileOf(kFamily, kPackage), (folder_ / "fonts" / "copy.ttf").string());
  EXPECT_THAT(FontErrorOf(places, "DejaVu Serif"),
              AllOf(HasSubstr("\"DejaVu Serif\""), HasSubstr(kPackage)));
}

}  // namespace
}  // namespace twipkit
