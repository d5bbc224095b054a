/*
 * Relays the grip's drag events to the linked handle, a cancel taking the same path as a drag's
 * end; with scrpt null they are dropped.
 */
#include "games/racing/joystick_snaiper_totte.hpp"

#include "games/racing/joystick_snaiper.hpp"

namespace games::racing {

void joystickSnaiperTotte::on_drag(const platform::PointerEvent& event) {
  if (scrpt) scrpt->Draging(event);
}

void joystickSnaiperTotte::on_end_drag(const platform::PointerEvent& event) {
  if (scrpt) scrpt->EndDraging(event);
}

void joystickSnaiperTotte::on_pointer_cancel(const platform::PointerEvent& event) { on_end_drag(event); }

}  // namespace games::racing
