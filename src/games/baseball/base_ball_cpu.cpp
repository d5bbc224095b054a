#include "games/baseball/base_ball_cpu.hpp"

#include "games/baseball/baseball_player.hpp"
#include "games/baseball/batting_range.hpp"
#include "games/baseball/counters.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace games::baseball {

using namespace platform;
using shell::variable;

namespace {
// "play2"'s turn at pitching: the computer bats.
bool computer_bats(uint8_t p) {
  return p == phase::play2_holds || p == phase::play2_pitch_live || p == phase::play2_play_over;
}
}  // namespace

void baseBallCPU::start() {
  if (!variable::VSCOM || variable::tutorialOn) return;
  if (Object* parent = object().parent())
    if (Object* stick = parent->find_child("joystick1"))
      if (auto* image = stick->get_component<Image>()) image->set_enabled(false);
  time = {0, 0.06f, 0.01f, 0.08f, 0.04f, 0.02f};
  start_routine("CpuStart", CpuStart());
}

Routine baseBallCPU::CpuStart() {
  do co_await wait_real_seconds(1);
  while (BackGroundImage && BackGroundImage->color.a > 0);
  co_await wait_real_seconds(1);
  co_await GameStartSarch();
}

Routine baseBallCPU::GameStartSarch() {
  for (;;) {
    if (game_phase() == phase::play1_holds && scrpt) {
      co_await wait_seconds(2);
      // Only while the game still runs: a late pitch must not reach the result.
      if (game_phase() == phase::play1_holds) scrpt->throwball(engine().random().range(0, 6));
      co_await wait_seconds(5);
    }
    if (game_phase() == phase::play2_holds && scrpt) {
      co_await swingWait();
      if (swing_due_) scrpt->swing(engine().random().range(0, 2) == 0 ? 0.07f : -0.07f);
    }
    co_await wait_seconds(0.5);
  }
}

Routine baseBallCPU::swingWait() {
  swing_due_ = false;
  auto in_range = [this] { return scrptBatingRange && scrptBatingRange->InRenge; };
  // Given up once the side changes: the loop must not wait for a pitch that never comes.
  co_await wait_until([&] { return in_range() || !computer_bats(game_phase()); });
  if (!in_range()) co_return;
  co_await wait_real_seconds(time[engine().random().range(0, 6)]);
  co_await wait_frames(1);
  swing_due_ = true;
}

}  // namespace games::baseball
