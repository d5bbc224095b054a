/*
 * Writes one fixed log line per contact and another per trigger entry, ignoring what was touched.
 */
#include "shell/col2d.hpp"

#include "platform/core/log.hpp"

namespace shell {

void COL2D::on_collision_enter_2d(const platform::Collision2D&) { platform::log_info("AAAAA"); }

void COL2D::on_trigger_enter_2d(platform::Collider2D&) { platform::log_info("SSSSSSS"); }

}  // namespace shell
