// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>

#include "twipkit/app/Form1.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/host/widgets/IntervalTimer.h"
#include "twipkit/host/widgets/Widget.h"

// Endings and unloads that arrive while a bar's handlers are busy with the pointer: the
// window closing while an arrow box repeats, and a timer unloading a bar whose box is held
// or whose thumb is being dragged. Nothing may reach the unloaded bar afterwards, and the
// cursor must not stay confined by a bar that is gone.
namespace twipkit {
namespace {

class Form1NestingTest : public ::testing::Test {
 protected:
  // Points at (x, y) twips from a widget's client origin.
  void AimAt(const Widget& widget, float x, float y) {
    float ox = 0.0f;
    float oy = 0.0f;
    widget.ClientOriginInWindow(ox, oy);
    env.MoveToTwips(form, ox + x, oy + y);
  }
  const Widget& Inside(const Widget& bar, const char* name) { return *bar.Find(name); }
  // A timer of the window's own that runs act once, after that many ms.
  void After(int32_t milliseconds, std::function<void()> act) {
    auto& timer = form.Add<IntervalTimer>("Later");
    timer.Interval(milliseconds);
    timer.Timer.Connect([&timer, act = std::move(act)] {
      timer.Enabled(false);
      act();
    });
  }
  bool CursorFree() { return env.Platform().Clip() == env.Platform().Desktop(); }

  HeadlessHost env;
  Form1& form = env.Open<Form1>();
};

TEST_F(Form1NestingTest, ClosingTheWindowWhileAnArrowBoxRepeats) {
  AimAt(Inside(form.ControlVScrollBarDR1, "PictBas"), 200, 200);
  env.Press();
  env.Advance(150);
  env.Host().Close(form);
  env.Advance(500);
  env.Release();
  EXPECT_FALSE(form.Shown());
  EXPECT_TRUE(CursorFree());
}

TEST_F(Form1NestingTest, ATimerUnloadsABarWhoseArrowBoxRepeats) {
  AimAt(Inside(form.ControlVScrollBarDR1, "PictBas"), 200, 200);
  After(150, [&] { form.Remove(form.ControlVScrollBarDR1); });
  env.Press();
  env.Advance(500);
  env.Release();
  for (const auto& child : form.Children()) EXPECT_NE(child->Name(), "ControlVScrollBarDR1");
}

TEST_F(Form1NestingTest, ATimerUnloadsABarInTheMiddleOfADragAndTheCursorIsFreed) {
  const Widget& track = Inside(form.ControlVScrollBarDR1, "PictImg");
  AimAt(track, 200, 1500);
  env.Press();
  AimAt(track, 200, 1530);  // the drag starts and confines the cursor
  ASSERT_FALSE(CursorFree());
  After(20, [&] { form.Remove(form.ControlVScrollBarDR1); });
  env.Advance(100);
  env.MoveBy(0, 5);
  env.Release();
  EXPECT_TRUE(CursorFree());
}

}  // namespace
}  // namespace twipkit
