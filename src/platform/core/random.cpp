/*
 * Turns raw 64-bit draws into bounded numbers: integers by rejection and modulo, floats by scaling
 * the top 24 bits.
 */
#include "platform/core/random.hpp"

namespace platform {

int Random::range(int a, int b) {
  if (b <= a) return a;
  // Widened first, since b - a can overflow int. For range(-2, 3) span is 5, and remainder 4 gives
  // 2.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = next_u64(); while (r >= limit);
  return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::range(float a, float b) { return range_from_bits(next_u64(), a, b); }

float Random::range_from_bits(uint64_t bits, float a, float b) {
  constexpr uint64_t kSteps = (1u << 24) - 1;
  double u = static_cast<double>(bits >> 40) / static_cast<double>(kSteps);
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

}  // namespace platform
