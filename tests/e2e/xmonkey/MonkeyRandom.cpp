// SPDX-License-Identifier: MIT
#include "MonkeyRandom.h"

#include <numeric>

namespace twipkit::xmonkey {

MonkeyRandom::MonkeyRandom(uint64_t seed) : engine_(seed) {}

// The modulo's bias is below 2^-40 for the small counts the monkey draws.
int MonkeyRandom::Under(int count) {
  if (count <= 1) return 0;
  return static_cast<int>(engine_() % static_cast<uint64_t>(count));
}

int MonkeyRandom::Between(int low, int high) { return low + Under(high - low + 1); }

bool MonkeyRandom::Chance(int percent) { return Under(100) < percent; }

int MonkeyRandom::Sign() { return Chance(50) ? 1 : -1; }

int MonkeyRandom::Weighted(std::span<const int> weights) {
  int left = Under(std::accumulate(weights.begin(), weights.end(), 0));
  int index = 0;
  for (const int weight : weights) {
    if (left < weight) return index;
    left -= weight;
    ++index;
  }
  return 0;
}

}  // namespace twipkit::xmonkey
