// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace twipkit::xmonkey {

// The monkey's only source of choices. mt19937_64's output is fixed by the standard and the
// ranges are mapped here rather than by the library's distributions, so a seed gives the
// same actions with any compiler.
class MonkeyRandom {
 public:
  explicit MonkeyRandom(uint64_t seed);

  // A number in [0, count); count must be positive.
  int Under(int count);
  // A number in [low, high].
  int Between(int low, int high);
  bool Chance(int percent);
  // +1 or -1, even odds.
  int Sign();
  // The index of one of the weights, each as likely as its share of their sum.
  int Weighted(std::span<const int> weights);

 private:
  std::mt19937_64 engine_;
};

}  // namespace twipkit::xmonkey
