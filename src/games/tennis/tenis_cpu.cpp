/*
 * Plays one side of the court by a chain of routines: start() launches wait(), which launches
 * sarvCPU(), an endless loop. That loop reads the game phase and the ball's status, both shared
 * with the rest of the game, and awaits one step at a time: toss and swing, move after its own
 * hit, or chase and swing. The pushes come from the court rules; the swings are left to
 * tenisPlayer.
 */
#include "games/tennis/tenis_cpu.hpp"

#include "games/tennis/ballcollider.hpp"
#include "games/tennis/court_state.hpp"
#include "games/tennis/cpucol.hpp"
#include "games/tennis/tenis_player.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/image.hpp"

namespace games::tennis {

using namespace platform;
using namespace court;

void tenisCPU::start() {
  if (!shell::variable::VSCOM) {
    object().set_active(false);
    return;
  }
  if (joystick) joystick->set_enabled(false);
  start_routine("wait", wait());
}

// Looks at the menu every half second and goes on once its alpha is 0.1 or less. Without a menu it
// goes on at the first look.
Routine tenisCPU::wait() {
  for (;;) {
    co_await wait_seconds(0.5);
    if (!menu || menu->color.a <= 0.1f) break;
  }
  start_routine("sarvCPU", sarvCPU());
}

// An absent push is skipped, and with both absent the drag stays as it is too.
void tenisCPU::run(const Chase& pushes) {
  if (!rid) return;
  for (const auto& p : {pushes.first, pushes.second}) {
    if (!p) continue;
    rid->set_drag(22.5f);
    rid->add_force(*p, ForceMode::velocity_change);
  }
}

Routine tenisCPU::sarvCPU() {
  for (;;) {
    // Every path round this loop must await something, or it would spin without giving the frame
    // back. The check on ballscrpt also covers the routines below, which use it unchecked.
    if (paused() || !ballscrpt || !scrptTenisPlayer) {
      co_await wait_frames(1);
      continue;
    }
    uint8_t p = game_phase();
    uint8_t s = ballscrpt->ballStatus;
    if (p == phase::serve_ready && s == status::play1_serving) {
      co_await wait_real_seconds(3);
      // Tossed only if the serve is still the computer's.
      if (game_phase() == phase::serve_ready && ballscrpt->ballStatus == status::play1_serving) {
        if (ballVerocity) ballVerocity->set_velocity({0, 80, 0});
        game_phase() = phase::tossed;
        co_await start_routine("swingWait", swingWait());
      }
    } else if (p == phase::rally && s == status::play1_hit) {
      co_await start_routine("MovePlayer1", MovePlayer1());
    } else if (p == phase::rally && s == status::play2_hit) {
      if (colScrpt) {
        colScrpt->colON();
        // Cleared before the chase, since an attack flag left from an earlier shot would end
        // MovePlayer() at once.
        colScrpt->attack = false;
      }
      co_await start_routine("MovePlayer", MovePlayer());
      co_await wait_real_seconds(engine().random().range(0.0f, 0.3f));
      scrptTenisPlayer->swingCPU();
      co_await wait_real_seconds(1);
      co_await wait_frames(1);
    } else {
      co_await wait_frames(1);
    }
  }
}

// Waits for the ball to climb above y -65, then swings after a random 0.65 to 0.95 s. Leaving the
// tossed phase first cancels the swing.
Routine tenisCPU::swingWait() {
  // The toss may end without rising (it fell back, or the point was judged dead).
  while (!ball || ball->position().y <= -65) {
    if (game_phase() != phase::tossed) co_return;
    co_await wait_frames(1);
  }
  co_await wait_real_seconds(engine().random().range(0.65f, 0.95f));
  scrptTenisPlayer->swing();
}

Routine tenisCPU::MovePlayer() {
  double since = game_time().time;
  while (ballscrpt->ballStatus == status::play2_hit && !(colScrpt && colScrpt->attack)) {
    // A ball that never reaches the computer is given up as the referee gives it up.
    if (game_time().time - since >= kDeadBallSeconds) co_return;
    if (!paused() && ball && Player) run(chase_push(ball->position(), Player->position()));
    co_await wait_frames(1);
  }
}

// Unlike MovePlayer() it ignores the attack flag: only a new ball status or the time limit ends
// it.
Routine tenisCPU::MovePlayer1() {
  double since = game_time().time;
  while (ballscrpt->ballStatus == status::play1_hit) {
    if (game_time().time - since >= kDeadBallSeconds) co_return;
    if (!paused() && ball && Player && Player1P)
      run(reposition_push(ball->position(), Player->position(), Player1P->position().x));
    co_await wait_frames(1);
  }
}

}  // namespace games::tennis
