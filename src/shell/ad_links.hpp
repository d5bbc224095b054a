#pragma once
// Where the shell meets the ad layer (the two network wrappers, the stop-ads
// and reward windows). Until that layer is built, each link logs what is
// missing and does nothing, so the menu runs without it.

namespace platform {
class Object;
}

namespace shell {

// The second network has reported its three placements ready.
bool second_network_ready();
// Opens the stop-ads window of the stop-ads button; false when there is none.
bool open_stop_ads_window(platform::Object& stop_ads);
// Opens the reward offer of a locked game button and tells the wrappers which game it is for.
void open_reward_offer(platform::Object& locked_button);

}  // namespace shell
