/*
 * Reports karts entering this trigger to the parent's course state, which holds each kart's
 * progress and the key order.
 */
#include "games/racing/check_point.hpp"

#include "games/racing/couse1.hpp"
#include "games/racing/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"

namespace games::racing {

void checkPoint::start() {
  if (platform::Object* parent = object().parent()) script = parent->get_component<couse1>();
}

void checkPoint::on_trigger_enter(platform::Collider& other) {
  // Once goal is set, progress no longer changes.
  if (!script || script->goal) return;
  // Names without a progress string are ignored.
  if (std::u16string* progress = script->progress_of(other.object().name()))
    pass_checkpoint(*progress, script->GOALKEY, goalKey);
}

}  // namespace games::racing
