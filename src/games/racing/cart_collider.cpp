/*
 * Each stay callback writes the slow value to script1 while kCar1 is inside, and leaving writes 0;
 * other objects, or a null script1, change nothing.
 */
#include "games/racing/cart_collider.hpp"

#include "games/racing/cart_handl.hpp"
#include "games/racing/top_down_names.hpp"
#include "games/racing/top_down_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/collider_2d.hpp"

namespace games::racing {

using namespace platform;

void cart_collider::on_trigger_stay_2d(Collider2D& other) {
  if (script1 && other.object().name() == kCar1) script1->SpeedDown = kSlowZoneSpeedDown;
}

void cart_collider::on_trigger_exit_2d(Collider2D& other) {
  if (script1 && other.object().name() == kCar1) script1->SpeedDown = 0;
}

}  // namespace games::racing
