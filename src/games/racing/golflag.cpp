/*
 * Counts laps at the line: when a kart's progress string passes the lap check, the string is
 * cleared and its entry in lap_counters() goes up, which couse1 also reads for the catch-up
 * forces. Once the new count equals MatchPoint, the race is marked decided, both result labels are
 * filled and a timed routine reloads the first course.
 */
#include "games/racing/golflag.hpp"

#include "games/racing/couse1.hpp"
#include "games/racing/race_names.hpp"
#include "games/racing/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;

void golflag::start() {
  if (Object* parent = object().parent()) script = parent->get_component<couse1>();
}

void golflag::write_panels() {
  for (auto [panel, text] : {std::pair{PANEL2, "YOU WIN"}, {PANEL1, "YOU LOSE"}})
    if (Object* label = panel ? panel->find_child("Text1") : nullptr)
      if (auto* t = label->get_component<Text>()) t->text = text;
}

void golflag::show_result(bool second_kart_finished) {
  const auto& laps = lap_counters();
  RaceResult result = race_result(second_kart_finished, laps[0], laps[1]);
  for (auto [label, text] : {std::pair{TXT1, result.player1}, {TXT2, result.player2}}) {
    if (!label) continue;
    label->text = text;
    // The scene builds these labels with zero alpha, so the text alone would stay invisible.
    label->color.a = 1;
  }
  for (Text* label : {TXT1, TXT2})
    if (label) shell::slide_in(&label->object());
}

void golflag::on_trigger_enter(Collider& other) {
  const std::string& kart = other.object().name();
  if (!script) return;
  std::u16string* progress = script->progress_of(kart);
  if (!progress || !completes_lap(*progress, script->GOALKEY)) return;
  bool second = kart == kKart1;
  progress->clear();
  int laps = ++lap_counters()[second ? 1 : 0];
  // The test is equality: with a MatchPoint of 2, the count going from 1 to 2 shows the result,
  // while a later 3 takes this branch.
  if (laps != shell::variable::MatchPoint) {
    if (second) write_panels();
    if (script->goal) start_routine("afterGoal", afterGoal());
    return;
  }
  script->goal = true;
  show_result(second);
  start_routine("afterGoal", afterGoal());
}

Routine golflag::afterGoal() {
  co_await wait_seconds(6);
  for (Text* label : {TXT1, TXT2})
    if (label) label->text.clear();
  engine().load_scene(kFirstCourse);
  stop_routine("afterGoal");
}

}  // namespace games::racing
