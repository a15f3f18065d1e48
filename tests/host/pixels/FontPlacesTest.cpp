// SPDX-License-Identifier: MIT
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// fontconfig is Linux's: Windows keeps its fonts in folders alone.
#if !defined(_WIN32)
// Whether libfontconfig is mapped into the process once the default family was looked up.
bool FontconfigMappedAfterTheLookup() {
  static_cast<void>(FontPlaces::Standard().FileOf(kFamily, kPackage));
  std::ifstream maps("/proc/self/maps");
  const std::string mapped{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
  return mapped.find("libfontconfig") != std::string::npos;
}

// fontconfig and its XML parser cost a program memory and start-up time: the default
// family found where it always lies leaves them unloaded. Run in a process of its own, which
// no other test has made load them.
TEST_F(FontPlacesTest, TheStandardPlacesFindTheDefaultFamilyWithoutFontconfig) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(FontconfigMappedAfterTheLookup() ? 1 : 0), ::testing::ExitedWithCode(0),
              "");
}
#endif

// fontconfig answers every request with some face: a family that nothing holds must still
// be reported missing, also after the whole configuration was read, and the report names
// the family and the package to install. In folders, a file is the family's only by its
// name.
TEST_F(FontPlacesTest, AFamilyNoPlaceHoldsNamesItselfAndItsPackage) {
  const std::string empty = (folder_ / "empty").string();
  const std::string misnamed = (folder_ / "misnamed").string();
  fs::create_directory(empty);
  fs::create_directory(misnamed);
  fs::copy_file(FontPlaces::Standard().FileOf(kFamily, kPackage),
                folder_ / "misnamed" / "copy.ttf");
  const struct {
    const char* what;
    FontPlaces places;
    const char* family;
  } cases[] = {
      {"an empty folder", FontPlaces::Folders({empty}), kFamily},
      {"no folder", FontPlaces::Folders({}), kFamily},
      {"a missing folder", FontPlaces::Folders({empty + "/missing"}), kFamily},
      {"a file named otherwise", FontPlaces::Folders({misnamed}), kFamily},
      {"the standard places", FontPlaces::Standard(), "twipkit No Such Family"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FontErrorOf(c.places, c.family), std::string("the font \"") + c.family +
                                                   "\" is not installed (the package " + kPackage +
                                                   " brings it)");
  }
}

TEST_F(FontPlacesTest, AFolderGivenIsLookedInBelowItself) {
  const std::string installed = FontPlaces::Standard().FileOf(kFamily, kPackage);
  fs::create_directories(folder_ / "fonts" / "truetype");
  fs::copy_file(installed, folder_ / "fonts" / "truetype" / "DejaVuSans.ttf");
  const FontPlaces places = FontPlaces::Folders({(folder_ / "missing").string(), folder_.string()});
  EXPECT_EQ(places.FileOf(kFamily, kPackage),
            (folder_ / "fonts" / "truetype" / "DejaVuSans.ttf").string());
  EXPECT_THAT(FontErrorOf(places, "DejaVu Serif"),
              AllOf(HasSubstr("\"DejaVu Serif\""), HasSubstr(kPackage)));
}

#if !defined(_WIN32)
// Where the folders do not hold the family, fontconfig's configuration (here one of the
// test's own) finds it by what the file holds, whatever its name.
TEST_F(FontPlacesTest, FontconfigFindsAFamilyTheFoldersDoNotHold) {
  fs::create_directory(folder_ / "fonts");
  fs::copy_file(FontPlaces::Standard().FileOf(kFamily, kPackage), folder_ / "fonts" / "copy.ttf");
  const fs::path config = folder_ / "fonts.conf";
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>"
                        << (folder_ / "fonts").string() << "</dir><cachedir>"
                        << (folder_ / "cache").string() << "</cachedir></fontconfig>\n";
  const char* before = std::getenv("FONTCONFIG_FILE");
  const std::string kept = before != nullptr ? before : "";
  setenv("FONTCONFIG_FILE", config.c_str(), 1);
  const std::string found = FontErrorOf(
      FontPlaces::Folders({(folder_ / "missing").string()}, FontPlaces::Then::kFontconfig),
      kFamily);
  if (before != nullptr) {
    setenv("FONTCONFIG_FILE", kept.c_str(), 1);
  } else {
    unsetenv("FONTCONFIG_FILE");
  }
  EXPECT_EQ(found, "found " + (folder_ / "fonts" / "copy.ttf").string());
}
#endif

}  // namespace
}  // namespace twipkit
