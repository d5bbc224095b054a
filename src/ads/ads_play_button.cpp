/*
 * The three steps are independent, each skipped when its target is null. The menu buttons come
 * from the close button's list, so both ways out release the same set.
 */
#include "ads/ads_play_button.hpp"

#include "ads/ads_quit_button.hpp"
#include "ads/ads_video.hpp"
#include "platform/core/object.hpp"

namespace ads {

void AdsPlayButton::on_pointer_down(const platform::PointerEvent&) {
  if (platform::Object* window = object().parent()) window->set_active(false);
  if (adsVIDEO* video = adsVIDEO::find()) video->showADS("rewardedVideo");
  if (scrpt) scrpt->raycastOn();
}

}  // namespace ads
