/*
 * Rounds tap times up to whole game seconds and takes the time away off a stored ad pause.
 */
#include "shell/ad_pause.hpp"

#include <algorithm>
#include <cmath>

namespace shell {

int tap_time(double game_time) { return static_cast<int>(std::ceil(game_time)); }

AgedAdPause age_ad_pause(int stored_seconds, std::optional<int> recorded_tap, double game_time_now) {
  int away = recorded_tap ? tap_time(game_time_now) - *recorded_tap : 0;
  // Widened because subtracting a large negative away could overflow an int. Stored 600, tap 100,
  // now 250.2: away 151, 449 left.
  long long left = static_cast<long long>(std::clamp(stored_seconds, 0, kAdPauseSeconds)) - away;
  return {away, static_cast<int>(std::clamp<long long>(left, 0, kAdPauseSeconds))};
}

}  // namespace shell
