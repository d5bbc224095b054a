/*
 * Turns a tap on a mode button into a running race or a return to the main menu. A mode tap stores
 * course and laps in the shared variables first, because the start sequences launched by
 * start_race read them. The static tapTaken blocks further taps until a menu is enabled again.
 */
#include "games/racing/race3d_menu1.hpp"

#include "games/racing/fade_out.hpp"
#include "games/racing/racecount.hpp"
#include "games/racing/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;
using shell::variable;

void race3D_menu1::on_enable() {
  tapTaken = false;
  shell::slide_in(&object());
  // Clears the lap counts of the previous race; the kart race counts laps in items 0 and 1.
  variable::GamePoint.assign(3, 0);
}

Object* race3D_menu1::sibling(const char* name) const {
  Object* panel = object().parent();
  return panel ? panel->find_child(name) : nullptr;
}

void start_race(Object& menu_panel, const std::vector<racecount*>& scrpt, Object* couse) {
  // The fade is looked up on the panel's parent, so it is skipped when the panel is a root.
  if (Object* back = menu_panel.parent())
    if (auto* fade = back->get_component<fadeOut>()) fade->fade_Out();
  for (racecount* start : scrpt)
    if (start) start->RaceStart();
  if (couse) couse->set_active(true);
}

void race3D_menu1::on_pointer_down(const PointerEvent&) {
  const std::string& name = object().name();
  if (tapTaken) return;
  if (Object* text = sibling("Text")) text->set_active(false);
  if (name == "button3") {
    tapTaken = true;
    for (Object* o : {&object(), sibling("button0"), sibling("button1"), sibling("button2")}) shell::slide_out(o);
    start_routine("backMain", backMain());
    return;
  }
  int laps;
  const char* others[2];
  if (name == "button0") {
    laps = kTutorial;
    others[0] = "button1", others[1] = "button2";
  } else if (name == "button1") {
    laps = 2;
    others[0] = "button0", others[1] = "button2";
  } else if (name == "button2") {
    laps = 3;
    others[0] = "button1", others[1] = "button0";
  } else {
    return;
  }
  // Set after the name has matched, so a tap on an unknown name does not lock the menu.
  tapTaken = true;
  variable::CouseNo = 1;
  variable::MatchPoint = laps;
  for (Object* o : {&object(), sibling(others[0]), sibling(others[1]), sibling("button3"), object().parent()})
    shell::slide_out(o);
  if (Object* panel = object().parent()) start_race(*panel, scrpt, couse);
}

Routine race3D_menu1::backMain() {
  // Lets the current frame finish before the scene is replaced.
  co_await wait_frames(1);
  engine().load_scene("mainMenu");
}

}  // namespace games::racing
