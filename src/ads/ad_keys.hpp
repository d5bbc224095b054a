#pragma once
// The ad layer's preference keys and the rules read from them.

#include <string>
#include <string_view>

namespace ads {

// "ADSbool", launches since the last interstitial or reward; 0 when absent or not a number.
int launch_count();
// Writes "ADSbool" as a decimal string (the store is saved by the caller).
void set_launch_count(int count);

// Interstitials end for good once the watch counter in force reaches its cap: the
// older "rewardedWachTime" (cap 3) while it exists, else "NEWrewardedWachTime" (cap 10).
bool watch_cap_reached();
bool older_watch_counter_in_force();
// One more watched stop-ads video, on the counter in force, never past its cap.
void count_watch();

// The unlock key of a locked game button ("button6" -> "unlock1"), empty for the others.
std::string_view unlock_key_of(std::string_view button_name);

// Stores the unlock, restarts the launch cycle, saves, then hides the lock icon
// tagged with the key (skipped when it is missing, the unlock is kept all the same).
void grant_unlock(const std::string& key);

}  // namespace ads
