/*
 * Pure arithmetic without state, so the callers keep the panel position, drag time and direction
 * themselves.
 */
#include "shell/scroll_rules.hpp"

#include <cmath>

namespace shell {

int scaled_threshold(int screen_height, int reference_pixels) {
  // The double product keeps the fraction for ceil: height 1080 with 250 gives 140.625, so 141.
  return static_cast<int>(std::ceil(static_cast<double>(screen_height) * reference_pixels / 1920.0));
}

int flick_glide(float d, double drag_time, int AA, int BB) {
  if (drag_time >= kFlickTime) return 0;
  if (d > BB && d < AA - 1) return 10;
  if (d > 1 - AA && d < -BB) return 10;
  if (d > AA || d < -AA) return 20;
  return 0;
}

float glide_step(float y, int i, int cnt) {
  // Near an end the step snaps to it, to 0 or to kScrollTop, so a glide can't overshoot.
  if (cnt == 1) return y < 24 ? 0 : y - static_cast<float>(i);
  return y > 240 ? kScrollTop : y + static_cast<float>(i);
}

}  // namespace shell
