/*
 * Adds ground contacts to the shared pitch side, which the bat compares with the swing side before
 * it accepts a hit.
 */
#include "games/baseball/coll_enter.hpp"

#include "games/baseball/counters.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collision.hpp"

namespace games::baseball {

void CollEnter::on_collision_enter(const platform::Collision& collision) {
  if (collision.object && collision.object->name() == "earth") counters()[item::pitch_side] += 1;
}

}  // namespace games::baseball
