// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "twipkit/host/values/Colour.h"
#include "twipkit/tests/support/AllScrollBars.h"
#include "twipkit/tests/support/OneWidgetWindow.h"
#include "twipkit/tests/support/ReferenceImage.h"

// Each scroll bar alone in a small window of the button-face colour, drawn at rest and with
// its increment box held, each picture its own reference.
namespace twipkit {
namespace {

// Each bar's size and settings: the DR bars written as the demonstration window writes its
// bars (a step of ten times the bar's length per unit of its range), the plain bars as the
// gallery does; and a hold that leaves the thumb a few steps in.
template <typename Axis>
struct Look;

template <>
struct Look<drtest::Vertical> {
  static constexpr const char* kPicture = "vscrollbar-dr";
  static constexpr float kLength = 3000.0f;
  static constexpr float kBreadth = 435.0f;
  // The press's step (the first one only brings the step position to the thumb's centre),
  // then DelayRep and ten repeats.
  static constexpr int64_t kHoldMs = 110;
  static void Configure(ControlVScrollBarDR& bar) {
    bar.Max(258.0f);
    bar.Min(0.0f);
    bar.Value(0);
    bar.Large(kLength / 258.0f * 10.0f);
    bar.DelayRep(100);
  }
};

template <>
struct Look<drtest::Horizontal> {
  static constexpr const char* kPicture = "hscrollbar-dr";
  static constexpr float kLength = 3000.0f;
  static constexpr float kBreadth = 435.0f;
  static constexpr int64_t kHoldMs = 110;
  static void Configure(ControlHScrollBarDR& bar) {
    bar.Max(1000.0f);
    bar.Min(100.0f);
    bar.Value(0);
    bar.Large(static_cast<int32_t>(kLength / 900.0f * 10.0f));
    bar.DelayRep(100);
  }
};

template <>
struct Look<plaintest::Vertical> {
  static constexpr const char* kPicture = "vscrollbar-plain";
  static constexpr float kLength = 3000.0f;
  static constexpr float kBreadth = 405.0f;
  // Shorter than the 50 ms before it repeats: the press's own step alone.
  static constexpr int64_t kHoldMs = 20;
  static void Configure(ControlVScrollBar& bar) {
    bar.Min(0.0f);
    bar.Max(100.0f);
    bar.Large(150);
    bar.Value(0);
  }
};

template <>
struct Look<plaintest::Horizontal> {
  static constexpr const char* kPicture = "hscrollbar-plain";
  static constexpr float kLength = 3000.0f;
  static constexpr float kBreadth = 480.0f;
  // A step on each tick of its timer, 1 ms apart here: three steps.
  static constexpr int64_t kHoldMs = 3;
  static void Configure(ControlHScrollBar& bar) {
    bar.Min(0.0f);
    bar.Max(100.0f);
    bar.Large(150);
    bar.Enabled(true);
    bar.Value(0);
  }
};

// The bar 10 pixels in from each edge of its window.
constexpr float kMargin = 150.0f;

template <typename Axis>
class ScrollBarLookTest : public testing_support::OneWidgetTest<typename Axis::Bar> {
 protected:
  using Numbers = Look<Axis>;
  ScrollBarLookTest()
      : testing_support::OneWidgetTest<typename Axis::Bar>(
            {0, 0, Axis::X(Numbers::kLength, Numbers::kBreadth) + 2 * kMargin,
             Axis::Y(Numbers::kLength, Numbers::kBreadth) + 2 * kMargin},
            SystemColour(system_colour::kButtonFace),
            {kMargin, kMargin, Axis::X(Numbers::kLength, Numbers::kBreadth),
             Axis::Y(Numbers::kLength, Numbers::kBreadth)}) {
    Numbers::Configure(this->Widget());
  }
};

TYPED_TEST_SUITE(ScrollBarLookTest, bartest::All, bartest::BarNames);

TYPED_TEST(ScrollBarLookTest, AtRestMatchesItsReference) {
  testing_support::ExpectMatchesReference(this->Render(), std::string(Look<TypeParam>::kPicture));
}

TYPED_TEST(ScrollBarLookTest, WithTheIncrementBoxHeldMatchesItsReference) {
  const Widget& box = *this->Widget().Find(TypeParam::kIncBox);
  this->AimAt(box, box.Width() / 2.0f, box.Height() / 2.0f);
  this->env.Press();
  this->env.Advance(Look<TypeParam>::kHoldMs);
  testing_support::ExpectMatchesReference(this->Render(),
                                          std::string(Look<TypeParam>::kPicture) + "-held");
}

}  // namespace
}  // namespace twipkit
