/*
 * Resets the world position, whatever A's parent; a null A is skipped.
 */
#include "shell/riset.hpp"

#include "platform/core/object.hpp"

namespace shell {

void riset::on_end_drag(const platform::PointerEvent&) {
  if (A) A->transform().set_position({0, 0, 0});
}

}  // namespace shell
