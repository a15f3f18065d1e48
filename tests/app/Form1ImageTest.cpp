// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "twipkit/app/Form1.h"
#include "twipkit/host/headless/HeadlessHost.h"
#include "twipkit/tests/support/DamagedFrame.h"
#include "twipkit/tests/support/ReferenceImage.h"

namespace twipkit {
namespace {

TEST(Form1ImageTest, LoadedWindowMatchesItsReference) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  testing_support::ExpectMatchesReference(testing_support::CheckedFrame(env, form), "form1-loaded");
}

TEST(Form1ImageTest, HeldIncrementBoxMatchesItsReference) {
  HeadlessHost env;
  Form1& form = env.Open<Form1>();
  // Pixel (550, 290) is twip (8250, 4350), inside the vertical bar's lower arrow box.
  env.MoveToWindow(form, 550, 290);
  env.Press();
  // The button stays down, and 150 ms outlasts the bar's 100 ms repeat delay, so the frame shows a
  // thumb already moved by ticks.
  env.Advance(150);
  testing_support::ExpectMatchesReference(testing_support::CheckedFrame(env, form),
                                          "form1-increment-held");
}

}  // namespace
}  // namespace twipkit
