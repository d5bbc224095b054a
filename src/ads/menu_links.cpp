/*
 * Finds the ad components for the menu through tags, child names and the tapped button. The reward
 * offer picks its network before the window opens, because rewordADS reads AdMobPlay when its play
 * button is tapped.
 */
#include "ads/menu_links.hpp"

#include "ads/admob.hpp"
#include "ads/ads_count.hpp"
#include "ads/ads_video.hpp"
#include "ads/unlock.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace ads {

using namespace platform;

bool second_network_ready() { return adsVIDEO::ADSReady; }

bool open_stop_ads_window(Object& stop_ads) {
  Object* label = stop_ads.find_child("Text (1)");
  adsCount* count = label ? label->get_component<adsCount>() : nullptr;
  if (!count) {
    log_warning(stop_ads.name(), " has no adsCount on its child \"Text (1)\"; no stop-ads window");
    return false;
  }
  count->OpenAdsWindow();
  return true;
}

void open_reward_offer(Object& locked_button) {
  const std::string& name = locked_button.name();
  ADMOB* admob = ADMOB::find();
  if (name == "button8") {
    if (admob) admob->AdMobPlay = true;
  } else {
    // on_ad_finish receives just the placement "rVideo", so the button's name is kept here to tell
    // which game to unlock.
    if (adsVIDEO* video = adsVIDEO::find()) video->btName = name;
    // Clears the true left by an earlier "button8" offer.
    if (admob) admob->AdMobPlay = false;
  }
  auto* offer = locked_button.get_component<unlock>();
  if (offer && offer->rewordwindow) offer->rewordwindow->set_active(true);
  else log_warning(name, " has no reward offer window");
}

}  // namespace ads
