// The size search against a scan down from the top of the range, over every
// pattern of fitting sizes in a small range: monotonic ones as our layout
// gives, and the rest, as rounding might give.
#include "platform/render/largest_fitting_size.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <vector>

namespace platform {
namespace {

constexpr int kLo = 20, kSizes = 10;  // sizes kLo .. kLo + kSizes - 1

// The answer of a plain scan down from hi: the first size above lo that fits, else lo.
int scan(int lo, int hi, unsigned pattern) {
  for (int s = hi; s > lo; --s)
    if (pattern >> (s - kLo) & 1u) return s;
  return lo;
}

TEST(LargestFittingSize, MatchesTheScanWhenFittingIsMonotonicAndNeverExceedsItOtherwise) {
  const int hi = kLo + kSizes - 1;
  for (unsigned pattern = 0; pattern < 1u << kSizes; ++pattern) {
    auto fits = [&](int s) { return (pattern >> (s - kLo) & 1u) != 0; };
    // Monotonic: the sizes that fit are all those up to some size.
    const bool monotonic = (pattern & (pattern + 1)) == 0;
    std::vector<int> tried;
    int last_fit = kLo;
    int got = largest_fitting_size(kLo, hi, [&](int s) {
      tried.push_back(s);
      if (fits(s)) last_fit = s;
      return fits(s);
    });
    const int scanned = scan(kLo, hi, pattern);
    if (monotonic) {
      EXPECT_EQ(got, scanned) << "pattern " << pattern;
    }
    EXPECT_LE(got, scanned) << "pattern " << pattern;
    EXPECT_TRUE(got == kLo || fits(got)) << "pattern " << pattern << ": " << got << " does not fit";
    EXPECT_EQ(got, last_fit) << "pattern " << pattern << ": the last size seen fit is not the answer";
    for (int s : tried) {
      EXPECT_GT(s, kLo) << "the floor is tried, pattern " << pattern;
      EXPECT_LE(s, hi) << "pattern " << pattern;
    }
    // A binary search: about log2 of the range, one call when the top fits.
    EXPECT_LE(tried.size(), fits(hi) ? 1u : 1u + std::bit_width(static_cast<unsigned>(kSizes - 1)))
        << "pattern " << pattern;
  }
}

TEST(LargestFittingSize, AnEmptyOrInvertedRangeIsItsFloorWithoutATry) {
  int calls = 0;
  auto fits = [&](int) { return ++calls, true; };
  EXPECT_EQ(largest_fitting_size(30, 30, fits), 30);
  EXPECT_EQ(largest_fitting_size(30, 12, fits), 30);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(largest_fitting_size(1, 2, fits), 2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
