/*
 * Flags OB on the current player's pad only when the entering object is that pad's own ball,
 * compared by address.
 */
#include "games/golf/over_ball.hpp"

#include "games/golf/game_master.hpp"
#include "games/golf/houkou.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"

namespace games::golf {

void OverBall::on_trigger_enter(platform::Collider& other) {
  houkou* pad = GameMaster::NowPlayerNo == 2 ? script2 : script1;
  if (pad && pad->ball == &other.object()) pad->OB = true;
}

}  // namespace games::golf
