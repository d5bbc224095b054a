/*
 * Looks two levels up for the image holder and turns its images' raycast targets off; nothing here
 * turns them on again.
 */
#include "shell/buttonpatch.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "shell/button_image_variable.hpp"

namespace shell {

void buttonpatch::on_pointer_down(const platform::PointerEvent&) {
  platform::Object* parent = object().parent();
  platform::Object* grandparent = parent ? parent->parent() : nullptr;
  auto* held = grandparent ? grandparent->get_component<ButtonImageVariable>() : nullptr;
  if (!held) {
    platform::log_warning("buttonpatch: no ButtonImageVariable two levels up from ", object().name());
    return;
  }
  // A holder may leave any of the three unset; those are skipped.
  for (platform::Image* image : {held->menuButton, held->settingButton, held->Button1P2P})
    if (image) image->raycast_target = false;
}

}  // namespace shell
