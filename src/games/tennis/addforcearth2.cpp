/*
 * Overwrites the velocity of the matching body, so its speed before the hit and its y and z motion
 * are lost.
 */
#include "games/tennis/addforcearth2.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::tennis {

void addforcearth2::on_collision_enter(const platform::Collision& collision) {
  if (collision.object->name() == TargetName && collision.rigidbody)
    collision.rigidbody->set_velocity({Addforces, 0, 0});
}

}  // namespace games::tennis
