/*
 * Answers the menu's ad requests without any ad work: readiness is false, and both window calls
 * only log the object's name.
 */
#include "shell/ad_links.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace shell {

bool second_network_ready() { return false; }

bool open_stop_ads_window(platform::Object& stop_ads) {
  platform::log_info(stop_ads.name(), ": the stop-ads window is not built yet");
  return false;
}

void open_reward_offer(platform::Object& locked_button) {
  platform::log_info(locked_button.name(), ": the reward offer window is not built yet");
}

}  // namespace shell
