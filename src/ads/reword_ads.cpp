/*
 * The network follows AdMobPlay, which open_reward_offer set when the offer opened. Both wrappers
 * are looked up in start and may be null; with neither, a tap just closes the window.
 */
#include "ads/reword_ads.hpp"

#include "ads/admob.hpp"
#include "ads/ads_video.hpp"
#include "ads/reword_ads_quit.hpp"
#include "platform/core/object.hpp"

namespace ads {

void rewordADS::start() {
  uniAds = adsVIDEO::find();
  adMob = ADMOB::find();
}

void rewordADS::on_pointer_down(const platform::PointerEvent&) {
  if (adMob && adMob->AdMobPlay) adMob->RewardStart();
  else if (uniAds) uniAds->showADS2("rVideo");
  platform::Object* window = object().parent();
  if (!window) return;
  if (auto* quit = window->get_component_in_children<rewordADSQuit>(true)) quit->release_elements();
  window->set_active(false);
}

}  // namespace ads
