/*
 * Plays the shared plan on one board. After a pause and once the plan is ready, the sessions run
 * waves of 1, 3, 1 and 5 targets, five waves each, and the final button follows. Each wave shows
 * the entries from NUM onwards, moves NUM past them and waits until its buttons are cleared. Both
 * boards read the same plan but keep their own NUM, so each player advances at their own pace.
 */
#include "games/reflexes/reflexes_con.hpp"

#include "games/reflexes/game_con.hpp"
#include "games/reflexes/reflexes_button.hpp"
#include "games/reflexes/reflexes_final.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "shell/variable.hpp"

namespace games::reflexes {

using namespace platform;

void ReflexesCon::start() {
  // The controller is found by its tag, so the scene must set that tag; without it scrpt stays
  // null and GameStart never gets past its wait for the plan.
  Object* controller = scene().find_with_tag("GameController");
  scrpt = controller ? controller->get_component<GameCon>() : nullptr;
  shell::variable::GamePoint = std::vector<int>(1, 0);
  // The object's name decides whether the positions are mirrored. ReflexesButton tests its parent
  // for the same name, and the two must agree or arrows and answers would not fit the board.
  const bool board1 = object().name() == "Canvas1";
  for (int cell = 0; cell < kCellCount; ++cell) zahyou[cell] = cell_position(cell, board1);
}

Routine ReflexesCon::GameStart() {
  co_await wait_seconds(2);
  // The waves read the plan only once it is whole.
  co_await wait_until([this] { return scrpt && scrpt->plan_ready(); });
  co_await session1();
  co_await wait_seconds(0.3);
  co_await session2();
  co_await wait_seconds(0.3);
  co_await session1();
  co_await wait_seconds(0.3);
  co_await session3();
  co_await session4();
}

Routine ReflexesCon::GameFinish() {
  for (ReflexesButton* b : Bottun)
    if (b) b->object().set_active(false);
  if (BottunFinal) BottunFinal->object().set_active(false);
  co_await wait_frames(1);
}

void ReflexesCon::show(int button, int entry) {
  // A skipped entry leaves its button as it was, normally still cleared, so the wave does not wait
  // for a target that was never shown.
  if (!scrpt || !Bottun[button] || entry >= kPlanLength) return;
  Bottun[button]->Active(0, zahyou[scrpt->cnt[entry]], scrpt->num[entry]);
}

Routine ReflexesCon::until_cleared(int first, int last) {
  auto cleared = [this, first, last] {
    for (int b = first; b <= last; ++b)
      if (Bottun[b] && !Bottun[b]->cleared()) return false;
    return true;
  };
  while (!cleared()) co_await wait_frames(1);
  co_await wait_frames(2);
}

Routine ReflexesCon::wave(int count) {
  // With NUM at 5, a wave of three shows entries 5, 6 and 7 on buttons 0, 1 and 2 and leaves NUM
  // at 8.
  for (int b = 0; b < count; ++b) show(b, NUM + b);
  NUM += count;
  co_await until_cleared(0, count - 1);
}

Routine ReflexesCon::session1() {
  for (int i = 0; i < 5; ++i) co_await wave(1);
}

Routine ReflexesCon::session2() {
  for (int i = 0; i < 5; ++i) co_await wave(3);
}

Routine ReflexesCon::session3() {
  for (int i = 0; i < 5; ++i) co_await wave(5);
}

Routine ReflexesCon::session4() {
  for (int i = 0; i < 5; ++i) {
    if (BottunFinal) BottunFinal->Active(0);
    co_await until_cleared(1, 1);
  }
}

}  // namespace games::reflexes
