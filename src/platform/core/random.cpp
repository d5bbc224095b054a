#include "platform/core/random.hpp"

namespace platform {

int Random::range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = next_u64(); while (r >= limit);
  return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float Random::range(float a, float b) {
  constexpr uint64_t kSteps = (1u << 24) - 1;
  uint64_t r = next_u64() >> 40;  // 24 bits
  double u = static_cast<double>(r) / static_cast<double>(kSteps);
  return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

}  // namespace platform
