/*
 * Copies the knob's local place and scale once, which works because both share a parent.
 */
#include "games/sticks/knob_ring.hpp"

#include "platform/core/object.hpp"
#include "platform/core/transform.hpp"

namespace games::sticks {

void knob_ring::start() {
  // Without a knob the ring stays as built.
  if (!knob) return;
  transform().set_local_position(knob->transform().local_position());
  transform().set_local_scale(knob->transform().local_scale());
}

}  // namespace games::sticks
