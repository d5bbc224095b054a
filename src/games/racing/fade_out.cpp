/*
 * Sets the background image's alpha to zero in one step, leaving the object active, and ends a
 * frame later.
 */
#include "games/racing/fade_out.hpp"

#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"

namespace games::racing {

void fadeOut::fade_Out() { start_routine("fdeout", fdeout()); }

platform::Routine fadeOut::fdeout() {
  if (auto* image = object().get_component<platform::Image>()) image->color.a = 0;
  co_await platform::wait_frames(1);
}

}  // namespace games::racing
