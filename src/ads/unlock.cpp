/*
 * On start, reads the preference keyed by this object's name and, when it is 1, disables the Image
 * of the "unlock" child; a name without a key or a missing child changes nothing.
 */
#include "ads/unlock.hpp"

#include <string>

#include "ads/ad_keys.hpp"
#include "platform/core/object.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/image.hpp"

namespace ads {

void unlock::start() {
  std::string_view key = unlock_key_of(object().name());
  if (key.empty() || platform::prefs().get_int(key) != 1) return;
  platform::Object* icon = object().find_child("unlock");
  if (auto* image = icon ? icon->get_component<platform::Image>() : nullptr) image->set_enabled(false);
}

}  // namespace ads
