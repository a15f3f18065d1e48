// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "twipkit/host/values/DeviceScale.h"
#include "twipkit/host/values/Event.h"
#include "twipkit/host/values/Keys.h"
#include "twipkit/host/values/ScreenTypes.h"
#include "twipkit/tests/support/AllScrollBars.h"
#include "twipkit/tests/support/ScrollBarKeys.h"

// What holds for every scroll bar, run on each of the four: the scenarios are written along
// and across the track, and where the bars' answers differ each bar's numbers stand in its
// own table below.
namespace twipkit {
namespace {

using bartest::AnyBarTest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// first, then every millisecond from `from` to `to`.
std::vector<int64_t> Times(std::vector<int64_t> first, int64_t from, int64_t to) {
  for (int64_t t = from; t <= to; ++t) first.push_back(t);
  return first;
}

// Each bar at its harness size: the DR bars as the demonstration window has them (tracks of
// 3555 and 6075 twips under a 480-twip thumb), the plain vertical one with a 2310-twip track
// and, after its first Resize, a 405-twip thumb, the plain horizontal one with a 2970-twip
// track and a 480-twip thumb. A vertical track's client origin is at screen (100, 200), a
// horizontal one's at (130, 170).
template <typename Axis>
struct Numbers;

template <>
struct Numbers<drtest::Vertical> {
  // Value 100 by the scale 3555 / 480: p 980.625, thumb 740.625; 740.625 * 258 / 3075 = 62.1.
  static constexpr float kThumbAt100 = 740.625f;
  static constexpr int64_t kValueAt100 = 62;
  static constexpr float kHalf = 240.0f;      // L / 2
  static constexpr float kCentred = 1537.5f;  // the thumb centred on T / 2
  static constexpr bool kWideMax = true;      // Max and the value in 32 bits
  // A press beside the thumb and the drag's first move there, anchored 240 twips in.
  static constexpr float kDragAt = 1000.0f;
  static constexpr ScreenRect kDragClip{100, 216, 129, 422};
  // Min 10 above Max 5: the press clamps, so the middle gives Min.
  static constexpr int64_t kInvertedPress = 10;
  static std::vector<int64_t> InvertedChanges() { return {10}; }
  // Half the span saturated at 32 bits, 2147483647 / 2 - 32768, rounded to even.
  static constexpr int64_t kHalfSpan = 1073709056;
  // The demonstration window's settings; the first step only lifts the position to 240.
  static constexpr float kMax = 258.0f;
  static constexpr float kMin = 0.0f;
  static constexpr double kLarge = 172.67442;
  static constexpr int kClicksBefore = 1;
  // Held: a step at once, the first repeat after DelayRep (100 ms), then one a
  // millisecond until the position passes the far boundary 3315 on the 18th step; the
  // tick shortens the interval before it steps.
  static constexpr int64_t kHoldMs = 300;
  static std::vector<int64_t> HeldTimes() { return Times({0}, 100, 116); }
  static constexpr int32_t kIntervals[3] = {100, 1, 1};
  static constexpr int64_t kValues[3] = {14, 29, 43};
  static constexpr int64_t kLastValue = 258;
  static constexpr float kFirstThumb = 172.67442f;
  // Steps from the start: the first presses the start end zone; back down the position
  // lands a float step past 240, a hair before the start, and the next passes it.
  static constexpr int64_t kStepValues[9] = {0, 14, 29, 14, 0, 0, 0, 0, 14};
  static constexpr float kStepThumbs[9] = {0, 172.67444f, 345.34888f, 172.67444f, 0,
                                           0, 0,          0,          172.67444f};
  static std::vector<int64_t> StepChanges() { return {14, 29, 14, 0, 14}; }
};

template <>
struct Numbers<drtest::Horizontal> {
  // The scale 6075 / 480: thumb 1265.625; 1265.625 * 258 / 5595 = 58.4.
  static constexpr float kThumbAt100 = 1265.625f;
  static constexpr int64_t kValueAt100 = 58;
  static constexpr float kHalf = 240.0f;
  static constexpr float kCentred = 2797.5f;
  static constexpr bool kWideMax = false;
  static constexpr float kDragAt = 3000.0f;
  static constexpr ScreenRect kDragClip{146, 170, 520, 199};
  static constexpr int64_t kInvertedPress = 10;
  static std::vector<int64_t> InvertedChanges() { return {10}; }
  // Half the span saturated at 16 bits, 32767 / 2 - 32768, rounded to even.
  static constexpr int64_t kHalfSpan = -16384;
  // The demonstration window's bounds, and a 300-twip step that centres the thumb from the
  // first step on.
  static constexpr float kMax = 1000.0f;
  static constexpr float kMin = 100.0f;
  static constexpr double kLarge = 300.0;
  static constexpr int kClicksBefore = 0;
  // Positions 300, 600, ... 6000: the 20th lies past 5835 and gives Max. This bar's tick
  // steps before it shortens the interval.
  static constexpr int64_t kHoldMs = 300;
  static std::vector<int64_t> HeldTimes() { return Times({0}, 100, 118); }
  static constexpr int32_t kIntervals[3] = {100, 100, 1};
  static constexpr int64_t kValues[3] = {110, 158, 206};
  static constexpr int64_t kLastValue = 1000;
  static constexpr float kFirstThumb = 60.0f;
  // A step back to the start presses the start end zone, and one more stays there.
  static constexpr int64_t kStepValues[9] = {110, 158, 206, 158, 110, 100, 100, 110, 158};
  static constexpr float kStepThumbs[9] = {60, 360, 660, 360, 60, 0, 0, 60, 360};
  static std::vector<int64_t> StepChanges() { return {110, 158, 206, 158, 110, 100, 110, 158}; }
};

template <>
struct Numbers<plaintest::Vertical> {
  // The scale of the first Resize, 2310 / 525 with the thumb's design length: thumb 440;
  // 440 * 258 / 1905 = 59.6.
  static constexpr float kThumbAt100 = 440.0f;
  static constexpr int64_t kValueAt100 = 60;
  static constexpr float kHalf = 202.5f;
  static constexpr float kCentred = 952.5f;
  static constexpr bool kWideMax = false;
  // Anchored 202.5 twips in: 213.5 and 341.5 go to the even pixel.
  static constexpr float kDragAt = 1155.0f;
  static constexpr ScreenRect kDragClip{100, 214, 146, 342};
  // The press does not clamp: half way along the travel is 7.5, which goes to the even 8;
  // every drag move clamps, and raises Change as every press does.
  static constexpr int64_t kInvertedPress = 8;
  static std::vector<int64_t> InvertedChanges() { return {8, 10, 10}; }
  static constexpr int64_t kHalfSpan = -16384;
  static constexpr float kMax = 100.0f;
  static constexpr float kMin = 0.0f;
  static constexpr double kLarge = 100.0;
  static constexpr int kClicksBefore = 0;
  // Held: a step at once, the first repeat after 50 ms, then one a millisecond; each raises
  // Change, at the far end too.
  static constexpr int64_t kHoldMs = 80;
  static std::vector<int64_t> HeldTimes() { return Times({0}, 50, 80); }
  static constexpr int32_t kIntervals[3] = {50, 1, 1};
  static constexpr int64_t kValues[3] = {5, 10, 16};  // 100 * 100 / 1905 = 5.2, ...
  static constexpr int64_t kLastValue = 100;
  static constexpr float kFirstThumb = 100.0f;
  // The Value write left the position at the start boundary 202.5: every step centres the
  // thumb 100 twips on, or presses the start end zone, and raises Change.
  static constexpr int64_t kStepValues[9] = {5, 10, 16, 10, 5, 0, 0, 0, 5};
  static constexpr float kStepThumbs[9] = {100, 200, 300, 200, 100, 0, 0, 0, 100};
  static std::vector<int64_t> StepChanges() { return {5, 10, 16, 10, 5, 0, 0, 0, 5}; }
};

template <>
struct Numbers<plaintest::Horizontal> {
  // The scale 2970 / 480: thumb 618.75; 618.75 * 258 / 2490 = 64.1.
  static constexpr float kThumbAt100 = 618.75f;
  static constexpr int64_t kValueAt100 = 64;
  static constexpr float kHalf = 240.0f;
  static constexpr float kCentred = 1245.0f;
  static constexpr bool kWideMax = false;
  // Anchored 240 twips in: along 146 to 313, across the 73 pixels.
  static constexpr float kDragAt = 1485.0f;
  static constexpr ScreenRect kDragClip{146, 170, 313, 243};
  static constexpr int64_t kInvertedPress = 8;
  static std::vector<int64_t> InvertedChanges() { return {8, 10, 10}; }
  static constexpr int64_t kHalfSpan = -16384;
  static constexpr float kMax = 100.0f;
  static constexpr float kMin = 0.0f;
  static constexpr double kLarge = 100.0;
  static constexpr int kClicksBefore = 0;
  // Held with its timer running at 1 ms: no step on the press, one on every tick.
  static constexpr int64_t kHoldMs = 3;
  static std::vector<int64_t> HeldTimes() { return {1, 2, 3}; }
  static constexpr int32_t kIntervals[3] = {1, 1, 1};
  static constexpr int64_t kValues[3] = {4, 8, 12};  // 100 * 100 / 2490 = 4.02, ...
  static constexpr int64_t kLastValue = 12;
  static constexpr float kFirstThumb = 100.0f;
  static constexpr int64_t kStepValues[9] = {4, 8, 12, 8, 4, 0, 0, 0, 4};
  static constexpr float kStepThumbs[9] = {100, 200, 300, 200, 100, 0, 0, 0, 100};
  static std::vector<int64_t> StepChanges() { return {4, 8, 12, 8, 4, 0, 0, 0, 4}; }
};

template <typename Axis>
class ScrollBarBehaviourTest : public AnyBarTest<Axis> {
 protected:
  using Table = Numbers<bartest::Unscaled<Axis>>;

  std::vector<int64_t> Changes() {
    return std::vector<int64_t>(this->changes().begin(), this->changes().end());
  }

  // The table's bounds and step, the value written 0 (the thumb at the start) and, on the
  // DR bars, a delay of 100 ms; the changes raised so far are forgotten.
  void ConfigureSteps() {
    auto& bar = this->bar();
    bar.Max(Table::kMax);
    bar.Min(Table::kMin);
    bar.Value(0);
    this->Large(Table::kLarge);
    if constexpr (Axis::kIsDr) bar.DelayRep(100);
    this->changes().clear();
  }
};

TYPED_TEST_SUITE(ScrollBarBehaviourTest, bartest::AllAtScales, bartest::BarNames);

TYPED_TEST(ScrollBarBehaviourTest, BoundsRoundHalfEvenAndSaturateAtTheirWidth) {
  struct Case {
    bool max;
    float written;
    float wide, narrow;  // read where Max is 32 bits, and where it is 16 (Min always is)
  };
  const Case cases[] = {
      {false, 2.5f, 2, 2},
      {false, 3.5f, 4, 4},
      {false, -2.5f, -2, -2},
      {false, 1e6f, 32767, 32767},
      {false, -1e6f, -32768, -32768},
      {false, kInf, 32767, 32767},
      {false, -kInf, -32768, -32768},
      {false, kNaN, 0, 0},
      {true, 2.5f, 2, 2},
      {true, 3.5f, 4, 4},
      {true, 1e6f, 1e6f, 32767},
      {true, 32767.5f, 32768, 32767},
      {true, 1e12f, 2147483647.0f, 32767},
      {true, -1e12f, -2147483648.0f, -32768},
      {true, kNaN, 0, 0},
      {true, kInf, 2147483647.0f, 32767},
  };
  auto& bar = this->bar();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.max ? "Max " : "Min ") << c.written);
    if (c.max) {
      bar.Max(c.written);
      EXPECT_EQ(bar.Max(), TestFixture::Table::kWideMax ? c.wide : c.narrow);
    } else {
      bar.Min(c.written);
      EXPECT_EQ(bar.Min(), c.narrow);
    }
  }
}

TYPED_TEST(ScrollBarBehaviourTest, SpanBeyondTheValueWidthSaturatesThere) {
  using N = typename TestFixture::Table;
  auto& bar = this->bar();
  bar.Max(1e12f);
  bar.Min(-1e6f);
  EXPECT_EQ(bar.Min(), -32768.0f);
  // Half way along the travel maps to half the saturated span above Min; a 32-bit value
  // read as 16 bits saturates.
  this->PressTrack(this->TrackLength() / 2.0f);
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Changes().back(), N::kHalfSpan);
  EXPECT_EQ(bar.Value(), std::clamp<int64_t>(N::kHalfSpan, -32768, 32767));
  // The far end zone still gives Max.
  this->PressTrack(this->TrackLength() - 10.0f);
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Changes().back(), N::kWideMax ? 2147483647 : 32767);
  EXPECT_EQ(bar.Value(), 32767);
}

TYPED_TEST(ScrollBarBehaviourTest, HandlerAssignmentBecomesTheValue) {
  using N = typename TestFixture::Table;
  using ValueType = typename TypeParam::ValueType;
  auto& bar = this->bar();
  // The argument is the bar's own field, at its width.
  static_assert(std::is_same_v<decltype(bar.Change), Event<ValueType&>>);
  bar.Max(258);
  bar.Change.Connect([](ValueType& value) { value = 7; });
  // The same write again maps the thumb to the same value, which differs from the stored 7:
  // Change is raised once more also where it comes only with a change.
  for (const size_t raised : {1u, 2u}) {
    bar.Value(100);
    EXPECT_EQ(this->Changes(), std::vector<int64_t>(raised, N::kValueAt100));
    EXPECT_EQ(bar.Value(), 7);
    EXPECT_NEAR(this->ThumbOffset(), N::kThumbAt100, 1e-3f);
  }
}

TYPED_TEST(ScrollBarBehaviourTest, InvertedBoundsGiveMinOnADrag) {
  using N = typename TestFixture::Table;
  auto& bar = this->bar();
  bar.Max(5);
  bar.Min(10);
  const float middle = this->TrackLength() / 2.0f;
  this->PressTrack(middle);
  EXPECT_EQ(bar.Value(), N::kInvertedPress);
  // The same offset dragged, and one further on, is clamped, and with Min above Max that
  // gives Min.
  for (const float along : {0.0f, 200.0f}) {
    this->AimAtTrack(middle + along);
    EXPECT_FLOAT_EQ(this->ThumbOffset(), N::kCentred + along);
    EXPECT_EQ(bar.Value(), 10);
  }
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Changes(), N::InvertedChanges());
}

TYPED_TEST(ScrollBarBehaviourTest, FirstDragMoveConfinesTheCursorToTheThumbsTravel) {
  using N = typename TestFixture::Table;
  this->PressTrack(N::kDragAt);
  EXPECT_EQ(this->Clip(), this->Desktop());  // a press alone does not confine
  this->AimAtTrack(N::kDragAt);
  EXPECT_EQ(this->Clip(), this->OnDevice(N::kDragClip));
  this->env.Release(button::kLeft);
}

TYPED_TEST(ScrollBarBehaviourTest, DragToTheFarEndHoldsMaxAndTheReleaseFreesTheCursor) {
  using N = typename TestFixture::Table;
  this->bar().Max(100);
  this->PressTrack(N::kDragAt);
  this->AimAtTrack(N::kDragAt);
  // The cursor stops at the last pixel of the confinement, at or a little past the thumb's
  // travel, and the value is held at Max.
  this->DragAlong(N::kDragAt, 1e4f);
  EXPECT_GE(this->ThumbOffset(), this->TrackLength() - this->ThumbLength());
  EXPECT_EQ(this->bar().Value(), 100);
  // The release frees the cursor, although the pointer rests on the thumb.
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Clip(), this->Desktop());
}

TYPED_TEST(ScrollBarBehaviourTest, DragEndsAtTheRelease) {
  using N = typename TestFixture::Table;
  this->PressTrack(1000);
  this->AimAtTrack(1000);
  this->AimAtTrack(1100);
  ASSERT_NE(this->Clip(), this->Desktop());
  // The release frees the cursor with the pointer still on the thumb, where no buttonless
  // move could reach the track.
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Clip(), this->Desktop());
  // The next drag begins as the first did: it confines the cursor again and frees it again.
  this->PressTrack(300);
  this->AimAtTrack(300);
  EXPECT_NE(this->Clip(), this->Desktop());
  this->AimAtTrack(400);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 400.0f - N::kHalf);
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Clip(), this->Desktop());
}

TYPED_TEST(ScrollBarBehaviourTest, ThumbFollowsWithinAHundredTwipsOfEitherEnd) {
  using N = typename TestFixture::Table;
  // From the far end a press at 1000 is beside the thumb and centres it; following, the
  // thumb stays half its length behind the pointer.
  const float centred = 1000.0f - N::kHalf;
  const float end = centred + 2.0f * N::kHalf;
  struct Case {
    const char* where;
    float pointer;
    float thumb;
    size_t changes;
  };
  const Case cases[] = {
      {"leading edge - 101", centred - 101.0f, centred, 0},
      {"leading edge - 100", centred - 100.0f, centred - 100.0f - N::kHalf, 1},
      {"trailing end + 100", end + 100.0f, end + 100.0f - N::kHalf, 1},
      {"trailing end + 101", end + 101.0f, centred, 0},
  };
  this->bar().Max(258);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    this->bar().Value(1000);
    this->PressTrack(1000);
    this->AimAtTrack(1000);  // the drag starts, anchored half the thumb in
    ASSERT_FLOAT_EQ(this->ThumbOffset(), centred);
    this->changes().clear();
    this->AimAtTrack(c.pointer);
    EXPECT_FLOAT_EQ(this->ThumbOffset(), c.thumb);
    EXPECT_EQ(this->changes().size(), c.changes);
    this->env.Release(button::kLeft);
    this->AimAtTrack(200);
    ASSERT_EQ(this->Clip(), this->Desktop());
  }
}

TYPED_TEST(ScrollBarBehaviourTest, DragWithNoTravelLeftMapsToMin) {
  using N = typename TestFixture::Table;
  this->bar().Max(100);
  this->bar().Min(3);
  const float middle = this->TrackLength() / 2.0f;
  this->PressTrack(middle);
  this->AimAtTrack(middle);  // the drag starts
  // The owner shortens the bar mid-drag so the track is exactly as long as the thumb.
  this->SizeBar(900.0f + this->ThumbLength());
  this->AimAtTrack(300);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 300.0f - N::kHalf);
  EXPECT_EQ(this->bar().Value(), 3);
  this->env.Release(button::kLeft);
  // With no middle zone a write presses an end: the scale 1 puts 100 in the far one.
  this->bar().Value(100);
  EXPECT_FLOAT_EQ(this->ThumbOffset(), 0.0f);
  EXPECT_EQ(this->bar().Value(), 100);
}

// One large first drag move (as automation and remote desktops produce) takes the anchor
// far outside the thumb. Whatever it is, the confinement lies on the track, and once the
// button is up some buttonless move along the track ends the drag and gives the cursor
// back.
TYPED_TEST(ScrollBarBehaviourTest, AnyFirstDragMoveLeavesTheCursorFreeableAfterRelease) {
  struct Move {
    double along, across;  // pixels
  };
  const Move moves[] = {{-250, 0}, {250, 0},  {-40, 0},  {600, 0},   {0, -100},
                        {0, 100},  {-90, 40}, {90, -40}, {-1000, 0}, {12, 3}};
  this->bar().Max(100);
  for (const Move& m : moves) {
    SCOPED_TRACE(::testing::Message() << "move " << m.along << " along, " << m.across);
    this->bar().Value(100);
    this->PressTrack(1500);
    this->env.MoveBy(TypeParam::X(m.along, m.across), TypeParam::Y(m.along, m.across));
    this->env.Release(button::kLeft);
    const ScreenRect track = this->OnDevice(this->TrackOnScreen());
    const ScreenRect clip = this->Clip();
    if (clip != this->Desktop()) {
      EXPECT_GE(clip.Left, track.Left);
      EXPECT_GE(clip.Top, track.Top);
      EXPECT_LE(clip.Right, track.Right);
      EXPECT_LE(clip.Bottom, track.Bottom);
    }
    EXPECT_TRUE(this->FreeBySweepingTheTrack());
  }
}

TYPED_TEST(ScrollBarBehaviourTest, DragWhoseConfinementLiesUnderTheThumbEndsAtTheRelease) {
  // A track 95 twips longer than the thumb. The press beside the thumb sends it to the far
  // end, under the pointer; the pointer's travel, 95 twips from where the drag takes hold,
  // then lies wholly under the thumb, where no buttonless move reaches the track.
  this->SizeBar(900.0f + this->ThumbLength() + 95.0f);
  this->bar().Max(100);
  this->PressTrack(this->ThumbLength() + 50.0f);
  this->AimAtTrack(this->ThumbLength() + 60.0f);
  ASSERT_NE(this->Clip(), this->Desktop());
  this->env.Release(button::kLeft);
  EXPECT_EQ(this->Clip(), this->Desktop());
}

TYPED_TEST(ScrollBarBehaviourTest, HeldBoxStepsInItsOwnRhythm) {
  using Axis = TypeParam;
  using N = typename TestFixture::Table;
  this->ConfigureSteps();
  for (int click = 0; click < N::kClicksBefore; ++click) this->ClickBox(Axis::kIncBox);
  if constexpr (Axis::kBoxStepsOnTicks) this->bar().Enabled(true);
  this->RecordChanges();
  const int64_t pressed = this->NowMs();
  this->HoldBox(Axis::kIncBox, N::kHoldMs);
  this->env.Advance(20);  // released: no more steps
  const auto& records = this->seen;
  std::vector<int64_t> times;
  times.reserve(records.size());
  for (const auto& s : records) times.push_back(s.ms - pressed);
  EXPECT_EQ(times, N::HeldTimes());
  ASSERT_GE(records.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i].interval, N::kIntervals[i]);
    EXPECT_EQ(records[i].value, N::kValues[i]);
  }
  EXPECT_EQ(records.back().value, N::kLastValue);
  // The thumb centred a step further each time until the position passes the far boundary,
  // then at the far end, which gives Max.
  const float travel = this->TrackLength() - this->ThumbLength();
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    const float step = static_cast<float>(N::kLarge);
    EXPECT_NEAR(records[i].offset, std::min(N::kFirstThumb + static_cast<float>(i) * step, travel),
                1e-2f);
    if (records[i].offset == travel) {
      EXPECT_EQ(records[i].value, N::kLastValue);
    }
  }
  EXPECT_FLOAT_EQ(this->ThumbOffset(), records.back().offset);
}

TYPED_TEST(ScrollBarBehaviourTest, ArrowStepsMoveAPositionAlongTheTrack) {
  using Axis = TypeParam;
  using N = typename TestFixture::Table;
  this->ConfigureSteps();
  const char* boxes[9] = {Axis::kIncBox, Axis::kIncBox, Axis::kIncBox, Axis::kDecBox, Axis::kDecBox,
                          Axis::kDecBox, Axis::kDecBox, Axis::kIncBox, Axis::kIncBox};
  for (size_t i = 0; i < 9; ++i) {
    SCOPED_TRACE(::testing::Message() << "step " << i << " " << boxes[i]);
    this->StepOnce(boxes[i]);
    EXPECT_NEAR(this->ThumbOffset(), N::kStepThumbs[i], 1e-3f);
    EXPECT_EQ(this->bar().Value(), N::kStepValues[i]);
  }
  EXPECT_EQ(this->Changes(), N::StepChanges());
}

TYPED_TEST(ScrollBarBehaviourTest, KeysAndTheWheelWaitForTheDrag) {
  this->bar().Max(100);
  this->Large(150);
  bartest::ExpectKeysAndWheelWaitForTheDrag<TypeParam>(
      *this, TypeParam::kIsVertical ? Key::kUp : Key::kLeft,
      TypeParam::kIsVertical ? Key::kDown : Key::kRight);
}

// On a host of its own, whose cursor is held somewhere when the bar is created.
template <typename Axis>
class ScrollBarSavedClipTest : public ::testing::Test {};

TYPED_TEST_SUITE(ScrollBarSavedClipTest, bartest::AllAtScales, bartest::BarNames);

TYPED_TEST(ScrollBarSavedClipTest, DragEndRestoresTheRectangleSavedAtInitialize) {
  using Axis = TypeParam;
  using N = Numbers<bartest::Unscaled<Axis>>;
  const DeviceScale scale = bartest::ScaleOf<Axis>();
  HeadlessHost env(scale.DeviceSize(bartest::kScreenWidth),
                   scale.DeviceSize(bartest::kScreenHeight), scale);
  // A bar created while the cursor is held in some rectangle saves that one.
  const ScreenRect held{50, 60, 700, 710};
  env.Platform().ClipCursor(held);
  auto& window = env.Open<bartest::BarWindow<Axis>>(Axis::kLength, Axis::kBreadth);
  env.Platform().ClipCursor(env.Platform().Desktop());
  window.bar.Max(100);
  float x = 0.0f;
  float y = 0.0f;
  window.bar.Find("PictImg")->ClientOriginInWindow(x, y);
  const auto aim = [&](float along) {
    env.MoveToTwips(window, x + Axis::X(along, 300.0f), y + Axis::Y(along, 300.0f));
  };
  aim(N::kDragAt);
  env.Press(button::kLeft);
  aim(N::kDragAt);
  EXPECT_EQ(env.Platform().Clip(), scale.ToDevice(N::kDragClip));
  env.Release(button::kLeft);
  aim(100.0f);
  EXPECT_EQ(env.Platform().Clip(), scale.ToDevice(held));
}

}  // namespace
}  // namespace twipkit
