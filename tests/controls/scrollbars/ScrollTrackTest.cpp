// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "twipkit/controls/scrollbars/ScrollTrack.h"

// The track decisions on their own numbers. Most cases are the vertical demonstration bar:
// a 3555-twip track and a 480-twip thumb, so the boundaries are 240 and 3315 and the thumb
// travels 3075 twips.
namespace twipkit {
namespace {

using Zone = ScrollTrack::Zone;
using Step = ScrollTrack::Step;

constexpr float kT = 3555.0f;
constexpr float kL = 480.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(ScrollTrackTest, ZonesMeetAtTheBoundariesTheEndZonesHold) {
  struct Case {
    float p, trackLength;
    Zone zone;
  };
  const Case cases[] = {
      {-5.0f, kT, Zone::kStart},
      {240.0f, kT, Zone::kStart},
      {std::nextafter(240.0f, 1e9f), kT, Zone::kMiddle},
      {std::nextafter(3315.0f, 0.0f), kT, Zone::kMiddle},
      {3315.0f, kT, Zone::kFar},
      {1e9f, kT, Zone::kFar},
      // In no zone by either comparison, NaN lands at the far end.
      {kNaN, kT, Zone::kFar},
      // A track of length 0: the end zones overlap and the start zone comes first.
      {0.0f, 0.0f, Zone::kStart},
      {240.5f, 0.0f, Zone::kFar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "p " << c.p << " on " << c.trackLength);
    EXPECT_EQ(ScrollTrack::ZoneOf(c.p, c.trackLength, kL), c.zone);
  }
  EXPECT_FLOAT_EQ(ScrollTrack::StartBoundary(kL), 240.0f);
  EXPECT_FLOAT_EQ(ScrollTrack::FarBoundary(kT, kL), 3315.0f);
  EXPECT_FLOAT_EQ(ScrollTrack::ThumbCentre(760.0f, kL), 1000.0f);
}

TEST(ScrollTrackTest, PointerOffsetIsTakenFromTheFarEnd) {
  EXPECT_EQ(ScrollTrack::PointerOffset(kT, 760.0f, 1000.0f), 240.0f);
  // Both distances round at the track's magnitude: 0.3 - 0.1 comes out as 0.19995117.
  EXPECT_EQ(ScrollTrack::PointerOffset(kT, 0.1f, 0.3f), 0x1.998p-3f);
  EXPECT_NE(ScrollTrack::PointerOffset(kT, 0.1f, 0.3f), 0.3f - 0.1f);
}

TEST(ScrollTrackTest, OnThumbMeansStrictlyInsideTheThumb) {
  struct Case {
    float q;
    bool on;
  };
  const Case cases[] = {{760.0f, false},  {760.5f, true}, {1239.5f, true},
                        {1240.0f, false}, {-1.0f, false}, {kNaN, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    EXPECT_EQ(ScrollTrack::OnThumb(c.q, 760.0f, kL), c.on);
  }
}

TEST(ScrollTrackTest, PressCentresKeepsOrSendsTheThumbToAnEnd) {
  struct Case {
    const char* name;
    float p, thumbOffset;
    bool keepsThumb;
    Zone zone;
    float placed;
    std::optional<float> anchor;
  };
  const Case cases[] = {
      {"beside the thumb: centred", 1000.0f, 0.0f, false, Zone::kMiddle, 760.0f, 240.0f},
      {"on the thumb: kept, anchored where pressed", 1000.0f, 740.625f, true, Zone::kMiddle,
       740.625f, 259.375f},
      {"on the thumb but told to centre", 1000.0f, 740.625f, false, Zone::kMiddle, 760.0f, 240.0f},
      {"start end zone", 172.67f, 1000.0f, true, Zone::kStart, 0.0f, std::nullopt},
      {"far end zone", 3400.0f, 1000.0f, true, Zone::kFar, 3075.0f, std::nullopt},
      {"NaN", kNaN, 1000.0f, false, Zone::kFar, 3075.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScrollTrack::Press press = ScrollTrack::PressAt(c.p, c.thumbOffset, c.keepsThumb, kT, kL);
    EXPECT_EQ(press.zone, c.zone);
    EXPECT_FLOAT_EQ(press.thumbOffset, c.placed);
    EXPECT_EQ(press.anchor, c.anchor);
  }
}

TEST(ScrollTrackTest, CentredPressGoesThroughTheAnchorTakenDirectly) {
  // A 2310-twip track and a 405-twip thumb: the boundaries are 202.5 and 2107.5.
  constexpr float kTrack = 2310.0f;
  constexpr float kThumb = 405.0f;
  const float nearStart = 262.000092f;
  struct Case {
    const char* name;
    float p;
    Zone zone;
    float placed;
    std::optional<float> anchor;
  };
  const Case cases[] = {
      {"start end zone", 100.0f, Zone::kStart, 0.0f, std::nullopt},
      {"the start boundary itself", 202.5f, Zone::kStart, 0.0f, std::nullopt},
      {"far end zone", 2250.0f, Zone::kFar, 1905.0f, std::nullopt},
      {"the middle of the track", 1155.0f, Zone::kMiddle, 952.5f, 202.5f},
      // Taken from the far end this anchor would come out as 202.500122.
      {"an anchor exact where the far end's is not", nearStart, Zone::kMiddle, nearStart - 202.5f,
       202.5f},
      {"NaN", kNaN, Zone::kFar, 1905.0f, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScrollTrack::Press press = ScrollTrack::CentredPressAt(c.p, kTrack, kThumb);
    EXPECT_EQ(press.zone, c.zone);
    EXPECT_EQ(press.thumbOffset, c.placed);
    EXPECT_EQ(press.anchor, c.anchor);
  }
  EXPECT_NE(ScrollTrack::PressAt(nearStart, 0.0f, false, kTrack, kThumb).anchor, 202.5f);
  // Far along a long track the anchor is what the float subtraction leaves: 1e8 - 202.5
  // rounds to 99999800, 200 short of the pointer.
  const ScrollTrack::Press far = ScrollTrack::CentredPressAt(1e8f, 2e8f, kThumb);
  EXPECT_EQ(far.anchor, 200.0f);
  EXPECT_EQ(far.thumbOffset, 99999800.0f);
}

TEST(ScrollTrackTest, MapOffsetRoundsHalfEvenAndClampsAtTheValuesWidth) {
  struct Case {
    const char* name;
    float offset;
    int16_t min;
    int32_t max;
    int32_t value;
  };
  const Case cases[] = {
      {"the far end", 3075.0f, 0, 258, 258},
      {"12 * 258 / 3075 = 1.007", 12.0f, 0, 258, 1},
      {"740.625 * 258 / 3075 = 62.14", 740.625f, 0, 258, 62},
      {"before the track", -100.0f, 0, 258, 0},
      {"beyond the track", 1e6f, 0, 258, 258},
      {"inverted bounds never map above Min", 1500.0f, 10, 5, 10},
      {"inverted bounds map to Min even at the far end", 3075.0f, 10, 5, 10},
      {"a span beyond 32 bits saturates", 740.625f, -32768, 2147483647, 517196525},
      {"NaN maps to 0, then clamps", kNaN, 3, 50, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScrollTrack::MapOffset<int32_t>(c.offset, kT, kL, c.min, c.max), c.value);
  }
  // The horizontal demonstration bar, 16 bits wide: 1265.625 * 900 / 5595 + 100 = 303.6.
  EXPECT_EQ(ScrollTrack::MapOffset<int16_t>(1265.625f, 6075.0f, kL, 100, 1000), 304);
  // Its span 60000 saturates to 32767: 1265.625 * 32767 / 5595 - 30000.
  EXPECT_EQ(ScrollTrack::MapOffset<int16_t>(1265.625f, 6075.0f, kL, -30000, 30000), -22588);
  // No travel to divide by: the thumb can only rest at Min.
  EXPECT_EQ(ScrollTrack::MapOffset<int32_t>(60.0f, kL, kL, 3, 258), 3);
}

TEST(ScrollTrackTest, OffsetValueIsTheMappingBeforeTheClamp) {
  // A 2310-twip track and a 405-twip thumb travel 1905 twips.
  struct Case {
    const char* name;
    float offset;
    int16_t min, max;
    int16_t value, clamped;
  };
  const Case cases[] = {
      {"952.5 * 100 / 1905 = 50", 952.5f, 0, 100, 50, 50},
      // Inverted bounds: half way maps to 7.5, which goes to the even 8.
      {"inverted bounds map between them", 952.5f, 10, 5, 8, 10},
      {"before the track", -100.0f, 0, 100, -5, 0},
      // Span 60000 saturates to 32767; twice the travel gives 35534, saturated again.
      {"beyond 16 bits", 3810.0f, -30000, 30000, 32767, 30000},
      {"NaN maps to 0", kNaN, 3, 50, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScrollTrack::OffsetValue<int16_t>(c.offset, 2310.0f, 405.0f, c.min, c.max), c.value);
    EXPECT_EQ(ScrollTrack::MapOffset<int16_t>(c.offset, 2310.0f, 405.0f, c.min, c.max), c.clamped);
  }
  // No travel: only Min.
  EXPECT_EQ(ScrollTrack::OffsetValue<int16_t>(60.0f, 405.0f, 405.0f, 3, 258), 3);
}

TEST(ScrollTrackTest, ClampTakesMinFirst) {
  struct Case {
    int16_t v, min, max, clamped;
  };
  // With Min above Max the result is one of the two, never a value between.
  const Case cases[] = {{5, 10, 20, 10},  {10, 10, 20, 10}, {15, 10, 20, 15},
                        {25, 10, 20, 20}, {7, 10, 5, 10},   {12, 10, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.v << " in " << c.min << " .. " << c.max);
    EXPECT_EQ(ScrollTrack::Clamp<int16_t>(c.v, c.min, c.max), c.clamped);
  }
}

TEST(ScrollTrackTest, DragWindowReachesAHundredTwipsBeyondTheThumb) {
  struct Case {
    float p;
    bool within;
  };
  // The thumb covers 760 .. 1240.
  const Case cases[] = {{659.0f, false}, {660.0f, true},   {1000.0f, true},
                        {1340.0f, true}, {1341.0f, false}, {kNaN, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_EQ(ScrollTrack::WithinDragWindow(c.p, 760.0f, kL), c.within);
  }
}

TEST(ScrollTrackTest, DragClipSpansTheThumbsTravelAndTheTracksBreadth) {
  struct Case {
    const char* name;
    float anchor, trackLength;
    int32_t originAlong, originAcross;
    ScrollTrack::TrackRect clip;
  };
  const Case cases[] = {
      // The vertical bar with its track's origin at screen (100, 200): 200 + 240 / 15 to
      // 200 + (3555 - 240) / 15 + 1 down, 100 to 100 + 435 / 15 across.
      {"vertical demonstration bar", 240.0f, kT, 200, 100, {216, 422, 100, 129}},
      {"horizontal demonstration bar", 240.0f, 6075.0f, 130, 170, {146, 520, 170, 199}},
      // 37.5 / 15 = 2.5 and (3555 - 442.5) / 15 + 1 = 208.5 both go to the even neighbour.
      {"halves round to even", 37.5f, kT, 0, 0, {2, 208, 0, 29}},
      // An anchor beyond a track shorter than the thumb turns the rectangle round.
      {"inverted", 2000.0f, 300.0f, 200, 100, {333, 322, 100, 129}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScrollTrack::TrackRect clip =
        ScrollTrack::DragClip(c.anchor, c.trackLength, kL, 435.0f, c.originAlong, c.originAcross);
    EXPECT_EQ(clip.alongStart, c.clip.alongStart);
    EXPECT_EQ(clip.alongEnd, c.clip.alongEnd);
    EXPECT_EQ(clip.acrossStart, c.clip.acrossStart);
    EXPECT_EQ(clip.acrossEnd, c.clip.acrossEnd);
  }
}

TEST(ScrollTrackTest, ReachableClipIsTheConfinementCutToTheTrack) {
  using Rect = ScrollTrack::TrackRect;
  // The vertical demonstration track on the screen: 237 pixels from 200, 29 from 100.
  const Rect track = {200, 437, 100, 129};
  struct Case {
    const char* name;
    Rect clip;
    std::optional<Rect> reachable;
  };
  const Case cases[] = {
      {"inside the track", {216, 422, 100, 129}, Rect{216, 422, 100, 129}},
      {"past the far end", {239, 445, 100, 129}, Rect{239, 437, 100, 129}},
      {"before the start", {150, 230, 100, 129}, Rect{200, 230, 100, 129}},
      {"inverted, then cut", {445, 239, 100, 129}, Rect{239, 437, 100, 129}},
      {"wholly above the track", {30, 40, 100, 129}, std::nullopt},
      {"touching the start only", {190, 200, 100, 129}, std::nullopt},
      {"beside the track", {216, 422, 129, 140}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScrollTrack::ReachableClip(c.clip, track), c.reachable);
  }
}

TEST(ScrollTrackTest, StepsPassTheirBoundaryOnceAndSnapBackFromTheOther) {
  constexpr float kLarge = 172.67442f;  // the vertical demonstration bar's step
  struct Case {
    const char* name;
    Step step;
    float from;
    double large;
    float pressed;  // where the step presses
    float after;    // the position once the press is done
  };
  const Case cases[] = {
      {"into the start zone, then up to its boundary", Step::kIncrement, 0.0f, kLarge, 172.67442f,
       240.0f},
      {"from the boundary", Step::kIncrement, 240.0f, kLarge, 412.67444f, 412.67444f},
      {"up to the far boundary itself", Step::kIncrement, 3315.0f, 100.0, 3415.0f, 3415.0f},
      {"past the far boundary: no further", Step::kIncrement, 3415.0f, 100.0, 3415.0f, 3415.0f},
      {"back from past the far boundary", Step::kDecrement, 3415.0f, 100.0, 3315.0f, 3315.0f},
      {"down from the far end zone", Step::kDecrement, 3500.0f, 100.0, 3400.0f, 3315.0f},
      {"down from the boundary", Step::kDecrement, 240.0f, kLarge, 67.325577f, 67.325577f},
      {"below the start boundary: no further", Step::kDecrement, 67.3f, kLarge, 67.3f, 67.3f},
      // An integer step is added in double: 1 + 16777217 is the float 16777218, where a
      // step first rounded to a float of its own would give 16777216.
      {"a step no float holds", Step::kIncrement, 1.0f, 16777217.0, 16777218.0f, 16777218.0f},
      {"a step of 0 stays put", Step::kIncrement, 1000.0f, 0.0, 1000.0f, 1000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float pressed = ScrollTrack::StepFrom(c.step, c.from, c.large, kT, kL);
    EXPECT_FLOAT_EQ(pressed, c.pressed);
    EXPECT_FLOAT_EQ(ScrollTrack::SnapAfterStep(c.step, pressed, kT, kL), c.after);
  }
  EXPECT_TRUE(std::isnan(ScrollTrack::StepFrom(Step::kIncrement, kNaN, 100.0, kT, kL)));
}

TEST(ScrollTrackTest, ValueWritesPressByTheScaleOfTheLastResize) {
  EXPECT_EQ(ScrollTrack::ScaleOf(kT, kL), 7.40625f);
  // A thumb of length 0 has no scale: 0 presses the start.
  EXPECT_EQ(ScrollTrack::ScaleOf(kT, 0.0f), 0.0f);
  EXPECT_EQ(ScrollTrack::ValuePosition(100, 7.40625f, kL), 980.625f);
  EXPECT_EQ(ScrollTrack::ValuePosition(-32768, 0.0f, kL), 240.0f);
}

TEST(ScrollTrackTest, APressCentredOnTheValuesPositionMapsBackToTheValue) {
  struct Case {
    int64_t value;
    int16_t min;
    int64_t max;
    float position;
  };
  const Case cases[] = {
      {0, 0, 258, 0.0f},            // at Min: the start of the track, in the start end zone
      {-7, 0, 258, 0.0f},           // below it too
      {258, 0, 258, kT},            // at Max: the far end
      {1000, 0, 258, kT},           // beyond it too
      {129, 0, 258, 1777.5f},       // the middle: 1537.5 + 240
      {62, 0, 258, 978.953488f},    // 62 * 3075 / 258 + 240
      {150, 100, 1000, 410.8333f},  // 50 * 3075 / 900 + 240
      {8, 10, 5, 0.0f},             // bounds the wrong way round: up to Min gives Min's end
      {12, 10, 5, kT},              // and anything above it Max's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const float p = ScrollTrack::PositionOfValue(c.value, c.min, c.max, kT, kL);
    EXPECT_NEAR(p, c.position, 1e-3f);
  }
  // Every value of the demonstration bar's range comes back from a centred press there.
  for (int32_t v = 0; v <= 258; ++v) {
    const float p = ScrollTrack::PositionOfValue(v, 0, 258, kT, kL);
    const ScrollTrack::Press press = ScrollTrack::PressAt(p, 0.0f, false, kT, kL);
    const int32_t mapped = press.zone == Zone::kStart ? 0
                           : press.zone == Zone::kFar
                               ? 258
                               : ScrollTrack::MapOffset<int32_t>(press.thumbOffset, kT, kL, 0, 258);
    EXPECT_EQ(mapped, v);
  }
}

}  // namespace
}  // namespace twipkit
