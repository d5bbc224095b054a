#pragma once
// The one seedable random source. Integer ranges [a, b) never yield b; float
// ranges [a, b] may yield both ends; shuffles sort by a fresh 128-bit key per element.

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace platform {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }

  uint64_t next_u64() { return gen_(); }
  // [a, b); returns a when b <= a.
  int range(int a, int b);
  // [a, b], both ends reachable.
  float range(float a, float b);
  // [0, 1]
  float value() { return range(0.0f, 1.0f); }
  // How range(a, b) maps one raw draw: its top 24 bits spread evenly over [a, b], ends included.
  static float range_from_bits(uint64_t bits, float a, float b);

  template <class T>
  void shuffle(std::vector<T>& items) {
    std::vector<std::pair<std::pair<uint64_t, uint64_t>, size_t>> keys(items.size());
    for (size_t i = 0; i < items.size(); ++i) keys[i] = {{next_u64(), next_u64()}, i};
    std::sort(keys.begin(), keys.end());
    std::vector<T> out;
    out.reserve(items.size());
    for (auto& k : keys) out.push_back(std::move(items[k.second]));
    items = std::move(out);
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace platform
