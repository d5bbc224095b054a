/*
 * Showing the window blinds the elements through on_enable, but hiding it does not restore them,
 * so each button that closes it must call release_elements itself.
 */
#include "ads/reword_ads_quit.hpp"

#include "ads/menu_hits.hpp"
#include "platform/core/object.hpp"

namespace ads {

void rewordADSQuit::release_elements() { set_elements(true); }

void rewordADSQuit::on_enable() { set_elements(false); }

void rewordADSQuit::on_pointer_down(const platform::PointerEvent&) {
  release_elements();
  if (platform::Object* window = object().parent()) window->set_active(false);
}

void rewordADSQuit::set_elements(bool on) {
  for (platform::Object* element : {A, B, C}) set_hits(element, on);
}

}  // namespace ads
