#pragma once
// The size search behind best fit and shrink to fit.

namespace platform {

// The largest size in [lo, hi] for which fits(size) holds, or lo when none
// above it does (lo itself is never tried: it is the floor either way). The
// common case, fitting at hi, costs one call; otherwise a binary search over
// sizes costs about log2(hi - lo) calls where a scan down from hi costs up to
// hi - lo. The last size it sees fit is its answer, so a caller may keep
// that size's layout.
//
// Fitting is monotonic in size for our layout: a smaller font wraps a line no
// later and stacks lines no higher. Hinting rounds glyph advances per pixel
// size, though, so a string may in rare cases be a pixel wider at a smaller
// size. Should fitting then not be monotonic, the answer is still a size that
// fits (or lo), and so never larger than the scan's: the search only returns
// sizes it saw fit.
template <class Fits>
int largest_fitting_size(int lo, int hi, Fits&& fits) {
  if (hi <= lo) return lo;
  if (fits(hi)) return hi;
  int good = lo, bad = hi;  // good fits or is the floor; bad does not fit
  while (bad - good > 1) {
    int mid = good + (bad - good) / 2;
    if (fits(mid))
      good = mid;
    else
      bad = mid;
  }
  return good;
}

}  // namespace platform
