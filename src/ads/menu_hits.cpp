/*
 * The one-player mode outranks the caller: with VSCOM set, "button9" stays blind even when on is
 * true, while off applies to any element with an image.
 */
#include "ads/menu_hits.hpp"

#include <string_view>

#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace ads {

namespace {
bool one_player_blinds(std::string_view name) {
  return shell::variable::VSCOM && (name == "button5" || name == "button7" || name == "button9");
}
}  // namespace

void set_hits(platform::Object* element, bool on) {
  if (!element) return;
  auto* image = element->get_component<platform::Image>();
  if (image) image->raycast_target = on && !one_player_blinds(element->name());
}

}  // namespace ads
