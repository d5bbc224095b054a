/*
 * Maps a share of time to a share of the way, clamping the input to 0..1 first, with cubic curves
 * beside the linear one.
 */
#include "platform/tween/easing.hpp"

#include <algorithm>

namespace platform {

float ease(Ease curve, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (curve) {
    case Ease::linear:
      return t;
    case Ease::in:
      return t * t * t;
    case Ease::out: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::in_out:
      // The halves meet at 0.5: t 0.25 gives 0.0625 and t 0.75 gives 0.9375.
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
  }
  return t;
}

}  // namespace platform
