/*
 * A press and a direct call to SetActiveFalse share one path: the flag goes up, then the object is
 * hidden.
 */
#include "games/golf/skip.hpp"

#include "platform/core/object.hpp"

namespace games::golf {

using namespace platform;

void Skip::on_pointer_down(const PointerEvent&) { SetActiveFalse(); }

void Skip::SetActiveFalse() {
  skip = true;
  object().set_active(false);
}

}  // namespace games::golf
