// SPDX-License-Identifier: MIT
#include "twipkit/drawing/DrawingTool.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "twipkit/host/values/Colour.h"
#include "twipkit/host/values/Numeric.h"

namespace twipkit {
namespace {

constexpr int16_t kTwipScale = static_cast<int16_t>(ScaleUnit::kTwips);
constexpr int16_t kPixelScale = static_cast<int16_t>(ScaleUnit::kPixels);

// Red, green and blue levels of a ramp, kept in 32-bit floats so that every surface shows
// the same steps.
using Channels = std::array<float, 3>;

struct RampDirection {
  bool acrossWidth;  // vertical lines stepping along x, else horizontal lines along y
  bool reversed;     // from the far edge back to 0
};

// Modes 0 and 1 step across the width, 2 and 3 down the height, the odd ones from the far
// edge back; any other mode has no direction and draws nothing.
std::optional<RampDirection> DirectionOf(int32_t mode) {
  if (mode < 0 || mode > 3) return std::nullopt;
  return RampDirection{mode < 2, mode % 2 == 1};
}

int16_t ByteOf(int32_t rgb, int shift) {
  return static_cast<int16_t>((static_cast<uint32_t>(rgb) >> shift) & 0xFFu);
}

// Float steps can carry a level a hair past its end over a long ramp; keep it a channel.
int32_t ChannelLevel(float level) { return std::clamp<int32_t>(ToInt16(level), 0, 255); }

Colour ColourOf(const Channels& levels) {
  return RGB(ChannelLevel(levels[0]), ChannelLevel(levels[1]), ChannelLevel(levels[2]));
}

Channels ChannelsOf(const DrawingTool& tool, int32_t colour) {
  return {static_cast<float>(tool.RedFromRGB(colour)),
          static_cast<float>(tool.GreenFromRGB(colour)),
          static_cast<float>(tool.BlueFromRGB(colour))};
}

Channels Increments(const Channels& start, const Channels& end, float extent) {
  Channels increments{};
  for (size_t channel = 0; channel < increments.size(); ++channel) {
    increments[channel] = (end[channel] - start[channel]) / extent;
  }
  return increments;
}

void Advance(Channels& levels, const Channels& increments) {
  for (size_t channel = 0; channel < levels.size(); ++channel) {
    levels[channel] += increments[channel];
  }
}

void DrawRampLine(PictureBox& surface, bool acrossWidth, int16_t position, Colour colour) {
  const auto at = static_cast<float>(position);
  if (acrossWidth) {
    surface.Line(at, 0.0f, at, surface.ScaleHeight(), colour);
  } else {
    surface.Line(0.0f, at, surface.ScaleWidth(), at, colour);
  }
}

void DrawRamp(PictureBox& surface, RampDirection direction, const Channels& start,
              const Channels& end) {
  const float extent = direction.acrossWidth ? surface.ScaleWidth() : surface.ScaleHeight();
  // Without an extent along the ramp there is nothing to fill, and the increments would
  // divide by it.
  if (!(extent > 0.0f)) return;
  // An extent beyond 16 bits saturates, and the walk stops on its last position instead of
  // stepping past it, so the position never overflows.
  const int16_t farEdge = ToInt16(extent);
  const int16_t first = direction.reversed ? farEdge : int16_t{0};
  const int16_t last = direction.reversed ? int16_t{0} : farEdge;
  const int16_t step = direction.reversed ? int16_t{-1} : int16_t{1};
  const Channels increments = Increments(start, end, extent);
  Channels levels = start;
  for (int16_t position = first;; position = static_cast<int16_t>(position + step)) {
    DrawRampLine(surface, direction.acrossWidth, position, ColourOf(levels));
    Advance(levels, increments);
    if (position == last) break;
  }
}

}  // namespace

void DrawingTool::Fill_degrade(PictureBox& Obj, const int32_t& Mode, const int32_t& StartColor,
                               const int32_t& EndColor) {
  Obj.ScaleMode(kPixelScale);
  if (const auto direction = DirectionOf(Mode)) {
    DrawRamp(Obj, *direction, ChannelsOf(*this, StartColor), ChannelsOf(*this, EndColor));
  }
  // The scroll bars' pointer handlers read their surfaces in twips afterwards.
  Obj.ScaleMode(kTwipScale);
}

void DrawingTool::DrawBackGround(PictureBox& Obj) {
  Obj.ScaleMode(kPixelScale);
  const int16_t height = ToInt16(Obj.ScaleHeight());
  const int16_t width = ToInt16(Obj.ScaleWidth());
  // A surface with no height has no bands, and the step would divide by it.
  if (height <= 0) return;
  const float step = ToFloat(-510.0 / height);
  float level = 255.0f;
  // The band position is wider than the 16-bit height so the step past the last band
  // cannot overflow.
  for (int32_t y = 0; y <= height; y += 2) {
    Obj.Line(-1.0f, static_cast<float>(y - 1), static_cast<float>(width), static_cast<float>(y + 2),
             RGB(0, 0, ChannelLevel(level)), LineShape::kFilledBox);
    level += step;
  }
}

int16_t DrawingTool::RedFromRGB(int32_t rgb) const { return ByteOf(rgb, 0); }
int16_t DrawingTool::GreenFromRGB(int32_t rgb) const { return ByteOf(rgb, 8); }
int16_t DrawingTool::BlueFromRGB(int32_t rgb) const { return ByteOf(rgb, 16); }

}  // namespace twipkit
