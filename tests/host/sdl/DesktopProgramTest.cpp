// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "twipkit/host/sdl/DesktopProgram.h"
#include "twipkit/host/widgets/Window.h"

namespace twipkit {
namespace {

// Never made: every run here ends before its window would be.
class Unshown : public Window {
 public:
  Unshown() : Window("Unshown") {}
};

struct Ending {
  int status = -1;
  std::string out;
  std::string err;
};

Ending RunWith(const std::vector<const char*>& argv) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Ending ending;
  ending.status = RunOnDesktop<Unshown>(static_cast<int>(argv.size()), argv.data());
  ending.err = testing::internal::GetCapturedStderr();
  ending.out = testing::internal::GetCapturedStdout();
  return ending;
}

// What the user of each system is told to do without a display, and words that belong to
// the other system only.
#if defined(_WIN32)
constexpr const char* kAdvice = "to show its window on the Windows desktop: ";
constexpr const char* kShowCommand = "demo --video-driver windows";
const std::vector<std::string> kForeignWords = {
    "x11",     "X11",       "wayland",         "Wayland", "xvfb",
    "DISPLAY", "X display", "virtual display", "status 3"};
#else
constexpr const char* kAdvice = "to run it on a virtual display: ";
constexpr const char* kShowCommand = "xvfb-run -a demo";
const std::vector<std::string> kForeignWords = {"Windows", "--video-driver windows"};
#endif

TEST(DesktopProgramTest, HelpSpeaksOfTheDesktopItIsBuiltFor) {
  const Ending ending = RunWith({"demo", "--help"});
  EXPECT_EQ(ending.status, 0);
  EXPECT_EQ(ending.err, "");
  EXPECT_NE(ending.out.find("  --video-driver DRIVER  show the window through SDL's DRIVER"),
            std::string::npos)
      << ending.out;
  // The command to type stands alone on the last line.
  const std::string last = std::string("\n") + kShowCommand + "\n";
  ASSERT_GE(ending.out.size(), last.size());
  EXPECT_EQ(ending.out.substr(ending.out.size() - last.size()), last) << ending.out;
  for (const std::string& word : kForeignWords) {
    EXPECT_EQ(ending.out.find(word), std::string::npos) << word << " in:\n" << ending.out;
  }
}

// A driver SDL has but that shows nothing leaves the program without a display: one line
// names the driver and how the window would show.
TEST(DesktopProgramTest, WithoutADisplayOneLineSaysHowToShowTheWindow) {
  for (const char* driver : {"dummy", "offscreen"}) {
    SCOPED_TRACE(driver);
    const Ending ending = RunWith({"demo", "--video-driver", driver});
    EXPECT_EQ(ending.status, kNoDisplayStatus);
    EXPECT_EQ(ending.out, "");
    EXPECT_EQ(ending.err, std::string("demo: SDL's video driver \"") + driver +
                              "\" shows no windows; " + kAdvice + kShowCommand + "\n");
  }
}

}  // namespace
}  // namespace twipkit
