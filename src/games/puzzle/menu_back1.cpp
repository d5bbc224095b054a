/*
 * Waits on its own timer, then deactivates the parent object if there is one, without loading a
 * scene itself.
 */
#include "games/puzzle/menu_back1.hpp"

#include "platform/core/object.hpp"

namespace games::puzzle {

using namespace platform;

void menuBack1::on_enable() { start_routine("MmenuBack", MmenuBack()); }

Routine menuBack1::MmenuBack() {
  co_await wait_seconds(5.6);
  if (Object* parent = object().parent()) parent->set_active(false);
  stop_routine("MmenuBack");
}

}  // namespace games::puzzle
