// The random source: integer and float ranges, shuffles.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "platform/core/random.hpp"

namespace platform {
namespace {

TEST(RandomTest, IntegerRangesNeverYieldTheUpperEndAndCoverTheRest) {
  // Covers ranges across zero, a range of one value ({5, 6} can only give 5) and one next to the
  // smallest int.
  for (auto [a, b] : {std::pair{0, 2}, {-3, 3}, {5, 6}, {0, 10}, {-2147483647, -2147483640}}) {
    SCOPED_TRACE(testing::Message() << a << ".." << b);
    Random random(7);
    std::map<int, int> seen;
    // With at most 10 values, 5000 draws reach each of them, and the fixed seed makes the outcome
    // repeatable.
    for (int i = 0; i < 5000; ++i) seen[random.range(a, b)]++;
    // The map is sorted, so its first and last keys are the smallest and largest values drawn.
    EXPECT_EQ(seen.begin()->first, a);
    EXPECT_EQ(seen.rbegin()->first, b - 1);
    EXPECT_EQ(seen.size(), static_cast<size_t>(b - a));
  }
}

TEST(RandomTest, AnEmptyIntegerRangeGivesItsLowerEnd) {
  Random random;
  EXPECT_EQ(random.range(4, 4), 4);
  EXPECT_EQ(random.range(4, 1), 4);
}

TEST(RandomTest, FloatRangesReachBothEnds) {
  struct Case {
    uint64_t bits;
    float expected;
  };
  const float a = -2.5f, b = 7.25f;
  // Only the top 24 bits matter: filling the low 40 still gives a, and clearing them under a full
  // top still gives b.
  for (const Case& c : {Case{0, a}, Case{(uint64_t{1} << 40) - 1, a}, Case{~uint64_t{0}, b},
                        Case{~uint64_t{0} << 40, b}}) {
    SCOPED_TRACE(c.bits);
    EXPECT_EQ(Random::range_from_bits(c.bits, a, b), c.expected);
  }
  // Draws use exactly that mapping, and stay inside.
  Random drawn(3), raw(3);
  // Both generators share a seed, so they stay in step only while a float draw takes exactly one
  // next_u64().
  for (int i = 0; i < 1000; ++i) {
    float v = drawn.range(a, b);
    ASSERT_EQ(v, Random::range_from_bits(raw.next_u64(), a, b));
    ASSERT_GE(v, a);
    ASSERT_LE(v, b);
  }
}

TEST(RandomTest, ShuffleIsAPermutationThatReplaysForTheSameSeed) {
  std::vector<int> items(20);
  std::iota(items.begin(), items.end(), 0);
  auto shuffled = [&](uint64_t seed) {
    Random random(seed);
    std::vector<int> v = items;
    random.shuffle(v);
    return v;
  };
  std::vector<int> once = shuffled(11);
  EXPECT_NE(once, items);
  EXPECT_TRUE(std::is_permutation(once.begin(), once.end(), items.begin()));
  EXPECT_EQ(shuffled(11), once);
  EXPECT_NE(shuffled(12), once);
}

}  // namespace
}  // namespace platform
