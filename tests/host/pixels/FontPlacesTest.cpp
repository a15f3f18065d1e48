// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "twipkit/host/pixels/Font.h"
#include "twipkit/host/pixels/FontPlaces.h"

namespace twipkit {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kPackage = "fonts-dejavu-core";

std::string FontErrorOf(const FontPlaces& places, const std::string& family) {
  try {
    return "found " + places.FileOf(family, kPackage);
  } catch (const FontError& error) {
    return error.what();
  }
}

class FontPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "twipkit-fonts-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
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
  } cases[] = {
      {"an empty folder", FontPlaces::Folders({empty}), kFamily},
      {"no folder", FontPlaces::Folders({}), kFamily},
      {"a missing folder", FontPlaces::Folders({empty + "/missing"}), kFamily},
      {"the standard places", FontPlaces::Standard(), "twipkit No Such Family"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FontErrorOf(c.places, c.family), std::string("the font \"") + c.family +
                                                   "\" is not installed (the package " + kPackage +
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
