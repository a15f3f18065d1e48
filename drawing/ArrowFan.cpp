// SPDX-License-Identifier: MIT
#include "twipkit/drawing/ArrowFan.h"

#include <cstdint>

#include "twipkit/host/values/Numeric.h"

namespace twipkit {

void ArrowFan::Draw(PictureBox& img, float x, float y, float width, float height,
                    const std::string& fleche, Axis axis) {
  if (fleche != "<" && fleche != ">") return;
  // Worked out along the arrow's axis and across it, then put back in (x, y) for each line.
  const bool upDown = axis == Axis::kUpDown;
  const float alongStart = upDown ? y : x;
  const float alongEnd = upDown ? y + height : x + width;
  const float acrossStart = upDown ? x : y;
  const float apexAcross = upDown ? x + width / 2.0f : y + height / 2.0f;
  const bool towardStart = fleche == "<";
  const float apexAlong = towardStart ? alongStart : alongEnd;
  const float baseAlong = towardStart ? alongEnd : alongStart;
  const int16_t n = ToInt16(height);
  // The counter is wider than n so the loop ends even at n = 32767; a negative n draws nothing.
  for (int32_t i = 0; i <= n; ++i) {
    const float baseAcross = acrossStart + static_cast<float>(i);
    if (upDown) {
      img.Line(apexAcross, apexAlong, baseAcross, baseAlong);
    } else {
      img.Line(apexAlong, apexAcross, baseAlong, baseAcross);
    }
  }
}

}  // namespace twipkit
