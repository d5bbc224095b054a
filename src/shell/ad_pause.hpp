#pragma once
// The ad pause across scenes, in game time: a launch during a pause notes the
// tap's game time; the next entry of the menu takes the time since then off
// the stored seconds.

#include <optional>

namespace shell {

// The full length of an ad pause, the stop-ads video's reward.
inline constexpr int kAdPauseSeconds = 900;

// Game time of a tap in whole seconds, rounded up.
int tap_time(double game_time);

struct AgedAdPause {
  int seconds_away;  // game seconds since the recorded tap; 0 when none was recorded
  int remaining;     // the stored seconds less the time away, 0 to kAdPauseSeconds
};

// recorded_tap: the tap time of a launch since the last ageing, if any. The stored
// seconds come from the preferences file, which a damaged or hand-edited one may fill
// with any int: they count as 0 to kAdPauseSeconds.
AgedAdPause age_ad_pause(int stored_seconds, std::optional<int> recorded_tap, double game_time_now);

}  // namespace shell
