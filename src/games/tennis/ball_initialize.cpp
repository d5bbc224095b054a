#include "games/tennis/ball_initialize.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::tennis {

using namespace platform;

void BallInitialize::start() {
  rid = object().get_component<Rigidbody>();
  spcol = object().get_component<SphereCollider>();
}

void BallInitialize::Initialize() {
  // A ball may score before its first frame has run start().
  if (!rid) start();
  if (rid) {
    rid->set_use_gravity(false);
    rid->set_velocity({});
  }
  transform().set_position(parking);
  // Switching the collider off ends its contacts, so no racket keeps it as its reach ball.
  if (spcol) spcol->set_enabled(false);
}

}  // namespace games::tennis
