/*
 * Hands each listed object to the shared slide-in once, at start.
 */
#include "shell/anim_on_enable_son.hpp"

#include "shell/ui_kit.hpp"

namespace shell {

void animOnEnableSon::start() {
  for (platform::Object* o : OBJ) slide_in(o);
}

}  // namespace shell
