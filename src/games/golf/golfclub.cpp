/*
 * Raises the body's sleep threshold to 5 and sets the engine-wide time scale to 1, whatever it was
 * before.
 */
#include "games/golf/golfclub.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::golf {

void Golfclub::start() {
  rid = object().get_component<platform::Rigidbody>();
  if (rid) rid->set_sleep_threshold(5);
  platform::engine().time().time_scale = 1;
}

}  // namespace games::golf
