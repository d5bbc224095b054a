/*
 * Each reported contact overwrites the flag, so the latest report decides it, by the touched
 * object's name.
 */
#include "games/figures/eath_tach.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/collision.hpp"

namespace games::figures {

void EathTach::on_collision_stay(const platform::Collision& collision) {
  Move = false;
  if (collision.object && collision.object->name() == "Eath") Move = true;
}

}  // namespace games::figures
