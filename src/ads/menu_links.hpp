#pragma once
// What the main menu calls into the ad layer for.

namespace platform {
class Object;
}

namespace ads {

// The second network has reported its three placements ready (the splash waits for it).
bool second_network_ready();
// Opens the stop-ads window through the adsCount on the button's child "Text (1)";
// false when the button has none.
bool open_stop_ads_window(platform::Object& stop_ads);
// Opens the reward offer of a locked game button ("button6", "button8",
// "button9") and tells the wrapper of its network which game it is for.
void open_reward_offer(platform::Object& locked_button);

}  // namespace ads
