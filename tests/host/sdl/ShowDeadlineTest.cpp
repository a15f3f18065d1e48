// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "twipkit/host/sdl/SdlPlatform.h"
#include "twipkit/host/sdl/ShowDeadline.h"
#include "twipkit/host/sdl/UnshownWindow.h"

namespace twipkit {
namespace {

using std::chrono::hours;
using std::chrono::milliseconds;

class ShowDeadlineTest : public ::testing::Test {
 protected:
  // The deadline keeps a thread, which a forked child would not have.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// The program may be held anywhere, inside a call that never returns among them: the
// deadline ends it from its own thread.
TEST_F(ShowDeadlineTest, ADeadlinePassedEndsTheProgramWithOneLineAndItsStatus) {
  EXPECT_EXIT(
      {
        unshown_window::NameProgram("a program");
        const ShowDeadline deadline(milliseconds(1), "its window was not shown");
        for (;;) std::this_thread::sleep_for(hours(1));
      },
      ::testing::ExitedWithCode(kNoDisplayStatus), "^a program: its window was not shown\n$");
}

// Neither waits for the deadline: a hang here is the fault.
TEST_F(ShowDeadlineTest, ADeadlineMetOrGoneBeforeItPassesEndsNothing) {
  {
    ShowDeadline deadline(hours(1), "met");
    deadline.Met();
    deadline.Met();
  }
  { const ShowDeadline deadline(hours(1), "gone with its window"); }
  SUCCEED();
}

}  // namespace
}  // namespace twipkit
