// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "twipkit/host/values/Keys.h"

// What a user does to a scroll bar, named once for the pointer and for the keys and the
// wheel, so that one sequence can be run both ways and the two traces compared. Works on
// the harness of either family.
namespace twipkit::bartest {

enum class Act { kDec, kInc, kPageDec, kPageInc, kHome, kEnd, kWheelAway, kWheelToward };
struct Action {
  Act act;
  int notches = 1;
};

// The bar's value, its thumb's offset along the track and how many Changes it raised.
template <typename Harness>
std::string BarState(Harness& h) {
  return std::to_string(h.bar().Value()) + " at " + std::to_string(h.ThumbOffset()) + ", " +
         std::to_string(h.changes().size()) + " changes";
}

// The action by the keyboard (decKey and incKey step) or by the wheel over the track.
template <typename Harness>
void ByKeys(Harness& h, const Action& a, Key decKey, Key incKey) {
  switch (a.act) {
    case Act::kDec:
      return h.env.Key(decKey);
    case Act::kInc:
      return h.env.Key(incKey);
    case Act::kPageDec:
      return h.env.Key(Key::kPageUp);
    case Act::kPageInc:
      return h.env.Key(Key::kPageDown);
    case Act::kHome:
      return h.env.Key(Key::kHome);
    case Act::kEnd:
      return h.env.Key(Key::kEnd);
    case Act::kWheelAway:
    case Act::kWheelToward:
      h.AimAt(h.Surface("PictImg"));
      return h.env.Wheel(static_cast<float>(a.act == Act::kWheelAway ? a.notches : -a.notches));
  }
}

// Runs actions on a fresh bar set up by configure, each done by drive; the trace holds the
// bar's state after each action, then every Change value in order.
template <typename Harness, typename Configure, typename Drive>
std::vector<std::string> RunActions(const std::vector<Action>& actions, Configure configure,
                                    Drive drive) {
  Harness h;
  configure(h);
  std::vector<std::string> trace;
  for (const Action& a : actions) {
    drive(h, a);
    trace.push_back(BarState(h));
  }
  for (const auto v : h.changes()) trace.push_back("change " + std::to_string(v));
  return trace;
}

// A thumb being dragged follows the pointer alone: the wheel and every key of the bar leave
// the bar as the drag has it, and once the button is released a key steps it again.
template <typename Axis, typename Harness>
void ExpectKeysAndWheelWaitForTheDrag(Harness& h, Key decKey, Key incKey) {
  const float middle = Axis::Length(h.Surface("PictImg")) / 2.0f;
  h.PressTrack(middle);
  h.AimAtTrack(middle + 30.0f);
  const std::string dragged = BarState(h);
  for (const Key key : {decKey, incKey, Key::kPageUp, Key::kPageDown, Key::kHome, Key::kEnd}) {
    h.env.Key(key);
  }
  h.env.Wheel(3.0f);
  h.env.Wheel(-30.0f);
  EXPECT_EQ(BarState(h), dragged);
  h.env.Release();
  h.env.Key(incKey);
  EXPECT_NE(BarState(h), dragged);
}

}  // namespace twipkit::bartest
