/*
 * Maps the car inside the trigger to its stick, then sets that stick's SpeedDown on every stay
 * callback and clears it on exit.
 */
#include "games/racing/circit_collider.hpp"

#include <string>

#include "games/racing/handl.hpp"
#include "games/racing/top_down_names.hpp"
#include "games/racing/top_down_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/collider_2d.hpp"

namespace games::racing {

using namespace platform;

// Null means another object, or a car whose stick is unset; both callbacks then do nothing.
handl* circitCollider::stick_of(const Collider2D& other) const {
  const std::string& name = other.object().name();
  if (name == kCar1) return script1;
  if (name == kCar2) return script2;
  return nullptr;
}

void circitCollider::on_trigger_stay_2d(Collider2D& other) {
  if (handl* stick = stick_of(other)) stick->SpeedDown = kSlowZoneSpeedDown;
}

void circitCollider::on_trigger_exit_2d(Collider2D& other) {
  if (handl* stick = stick_of(other)) stick->SpeedDown = 0;
}

}  // namespace games::racing
