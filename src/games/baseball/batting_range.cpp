/*
 * Raises the flag only on entry during play2's live pitch but lowers it in any phase, so a phase
 * change inside the zone cannot block the reset.
 */
#include "games/baseball/batting_range.hpp"

#include "games/baseball/counters.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"

namespace games::baseball {

void BattingRange::on_trigger_enter(platform::Collider& other) {
  if (other.object().name() == "Sphere" && game_phase() == phase::play2_pitch_live) InRenge = true;
}

void BattingRange::on_trigger_exit(platform::Collider& other) {
  if (other.object().name() == "Sphere") InRenge = false;
}

}  // namespace games::baseball
