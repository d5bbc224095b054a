/*
 * Draws the shared plan over many frames and later announces the winner. Enabling the component
 * starts a chain of routines that fills num with kinds, then cnt with cells, and sets the ready
 * flag that both boards wait for. S is the write position in cnt and is shared by the cell
 * routines, so they have to run one after another. GameFinish accepts one finisher, hides both
 * boards, shows the result labels and loads the scene again.
 */
#include "games/reflexes/game_con.hpp"

#include "games/reflexes/reflexes_con.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"

namespace games::reflexes {

using namespace platform;

namespace {

// The race's controller while its scene runs, for the runner's state lookups.
GameCon* running = nullptr;
// Gives the state lookups an empty list to read while no controller is enabled, instead of
// following a null pointer.
const std::vector<int> kNoPlan;

REGISTER_STATE("GameCon.num", running ? running->num : kNoPlan);
REGISTER_STATE("GameCon.cnt", running ? running->cnt : kNoPlan);
REGISTER_STATE("GameCon.planReady", running && running->plan_ready());

}  // namespace

void GameCon::on_disable() {
  // The check keeps a late disable of one controller from wiping out another that has registered
  // since.
  if (running == this) running = nullptr;
}

void GameCon::on_enable() {
  // Switched off and on while drawing: the old drawing gives way to the new one.
  for (const char* name : {"_OnEnable", "ArrowMake", "_varidad1", "_varidad2", "_varidad3"}) stop_routine(name);
  running = this;
  // Both lists get their full length up front, because the routines write by index and never
  // append.
  cnt.assign(kPlanLength, 0);
  num.assign(kPlanLength, 0);
  // A new drawing starts from the plan's first entry.
  S = 0;
  plan_ready_ = false;
  finished_ = false;
  start_routine("_OnEnable", _OnEnable());
}

// The cell routines fill 5 + 5 * 3 + 5 + 5 * 5 = 50 entries, exactly kPlanLength. The order has to
// match the sessions in ReflexesCon::GameStart, or a wave would mix cells from different groups.
Routine GameCon::_OnEnable() {
  co_await start_routine("ArrowMake", ArrowMake());
  co_await start_routine("_varidad1", _varidad1());
  for (int i = 0; i < 5; ++i) co_await start_routine("_varidad2", _varidad2());
  co_await start_routine("_varidad1", _varidad1());
  for (int i = 0; i < 5; ++i) co_await start_routine("_varidad3", _varidad3());
  plan_ready_ = true;
}

Routine GameCon::ArrowMake() {
  for (int i = 0; i < kPlanLength; ++i) {
    num[i] = draw_kind(engine().random());
    co_await wait_frames(1);
  }
  co_await wait_frames(2);
}

Routine GameCon::_varidad1() {
  for (int i = 0; i < 5; ++i) {
    if (!fits(1)) co_return;
    cnt[S] = draw_cell(engine().random());
    ++S;
    co_await wait_frames(1);
  }
}

// The end is exclusive: with 50 entries a group of three fits at S = 47, since 47 + 3 = 50, but
// not at S = 48.
bool GameCon::fits(int size) const { return S >= 0 && S + size <= static_cast<int>(cnt.size()); }

// A rejected attempt leaves its cells in cnt and the next frame's attempt overwrites them. S moves
// on only after a group is accepted, so the group's place stays fixed during retries.
Routine GameCon::draw_group(int size) {
  if (!fits(size)) co_return;
  while (!reflexes::draw_group(engine().random(), &cnt[S], size)) co_await wait_frames(1);
  S += size;
  co_await wait_frames(1);
}

Routine GameCon::_varidad2() { co_await draw_group(3); }

Routine GameCon::_varidad3() { co_await draw_group(5); }

Routine GameCon::GameFinish(int pn) {
  // The first player to finish wins; a finish a few frames later changes nothing.
  if (finished_) co_return;
  // Set before the first wait, so that a second finish arriving while the boards are being hidden
  // returns at once.
  finished_ = true;
  for (ReflexesCon* board : Scrpt)
    if (board) co_await board->start_routine("GameFinish", board->GameFinish());
  // A player number other than 1 or 2 leaves both entries null, and the labels then keep the text
  // they have.
  const char* texts[2] = {nullptr, nullptr};
  if (pn == 1) texts[0] = "WIN", texts[1] = "LOSE";
  if (pn == 2) texts[0] = "LOSE", texts[1] = "WIN";
  for (int i = 0; i < 2; ++i) {
    Object* result = resultTxt[i];
    if (!result) continue;
    result->set_active(true);
    if (auto* label = result->get_component_in_children<Text>(); label && texts[i]) label->text = texts[i];
    shell::slide_in(result);
  }
  co_await wait_seconds(4);
  engine().load_scene("Reflexes");
}

}  // namespace games::reflexes
