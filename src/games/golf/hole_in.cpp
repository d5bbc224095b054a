#include "games/golf/hole_in.hpp"

#include "games/golf/game_master.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"

namespace games::golf {

void HoleIn::on_trigger_enter(platform::Collider& other) {
  // Only the ball of the player to play holes out; the other ball may still
  // lie in the cup, and contacts come from the game's own physics steps only.
  int player = GameMaster::NowPlayerNo;
  if (other.object().name() != ball_name(player)) return;
  GameMaster::parshotNum = parShotNum;
  GameMaster::End(player) = true;
}

}  // namespace games::golf
