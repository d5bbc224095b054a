/*
 * Plays the far side in one-player mode with a single coroutine. After a five-second delay the
 * loop checks in every two frames, skipping pauses and moments without a ball, and either swings
 * when the reach trigger has raised its attack flag or nudges the body along z.
 */
#include "games/tennis/tenis2_cpu.hpp"

#include "games/tennis/basket_rules.hpp"
#include "games/tennis/cpucol_tenis2.hpp"
#include "games/tennis/tenisplayer2.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;
using shell::variable;

void tenis2CPU::start() {
  // With two people the whole object goes inactive here, before any routine is started.
  if (!variable::VSCOM) {
    object().set_active(false);
    return;
  }
  if (joystick) joystick->set_enabled(false);
  start_routine("cprutinStart", cprutinStart());
}

Routine tenis2CPU::cprutinStart() {
  co_await wait_seconds(5);
  start_routine("MovePlayer1", MovePlayer1());
}

// Runs after the players' own updates, so the drag set here holds at the next physics step.
Routine tenis2CPU::MovePlayer1() {
  while (!GameEnd) {
    co_await wait_frames(2);
    if (variable::TIMESTOP || !ball) continue;
    if (colScrpt && colScrpt->attack) {
      colScrpt->colOFF();
      colScrpt->attack = false;
      if (scrptTenisPlayer) scrptTenisPlayer->swingCPU(&ball->transform());
      co_await wait_real_seconds(1);
      if (colScrpt) colScrpt->colON();
    }
    step_along_baseline();
  }
}

void tenis2CPU::step_along_baseline() {
  if (!Player || !rid || !ball) return;
  Vec3 target = ball->transform().position();
  float dz = target.z - Player->position().z;
  // The parent stands at the court's middle, so local z is the offset from it: a ball at z -205
  // and a centred player at -225 give dz 20 and offset 0. An empty result leaves drag and speed as
  // they were.
  if (auto push = basket::computer_push(target.x, dz, Player->local_position().z)) {
    rid->set_drag(22.5f);
    rid->add_force({0, 0, *push}, ForceMode::velocity_change);
  }
}

}  // namespace games::tennis
