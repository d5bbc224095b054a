/*
 * Both buttons that close the window release the menu through raycastOn, where set_hits still
 * holds back the one-player mode's blind buttons.
 */
#include "ads/ads_quit_button.hpp"

#include "ads/menu_hits.hpp"
#include "platform/core/object.hpp"

namespace ads {

void AdsQuitButton::raycastOn() {
  for (platform::Object* button : A) set_hits(button, true);
}

void AdsQuitButton::on_pointer_down(const platform::PointerEvent&) {
  raycastOn();
  if (platform::Object* window = object().parent()) window->set_active(false);
}

}  // namespace ads
