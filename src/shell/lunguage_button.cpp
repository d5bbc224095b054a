/*
 * Activates the assigned window on a press; if none is assigned, a warning is logged instead.
 */
#include "shell/lunguage_button.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace shell {

void lunguageButton::on_pointer_down(const platform::PointerEvent&) {
  if (window) window->set_active(true);
  else platform::log_warning("lunguageButton: no language window");
}

}  // namespace shell
