/*
 * A tap on a course button takes the tap flag shared with race3D_menu1, writes course and laps to
 * the shared variables, and then slides the panel out and calls start_race.
 */
#include "games/racing/race3d_manu2.hpp"

#include "games/racing/race3d_menu1.hpp"
#include "games/racing/rules.hpp"
#include "platform/core/object.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;
using shell::variable;

void race3D_manu2::on_enable() {
  // Static and shared with the mode menu, so showing this panel accepts taps again after the mode
  // tap set it.
  race3D_menu1::tapTaken = false;
  if (Object* panel = object().parent())
    for (const char* name : {"button2_1", "button2_2", "button2_3"}) shell::slide_in(panel->find_child(name));
}

void race3D_manu2::on_pointer_down(const PointerEvent&) {
  if (race3D_menu1::tapTaken) return;
  race3D_menu1::tapTaken = true;
  const std::string& name = object().name();
  // "button2_3" matches neither name, so CouseNo keeps its earlier value.
  if (name == "button2_1") variable::CouseNo = 1;
  else if (name == "button2_2") variable::CouseNo = 2;
  // The laps of the last mode menu, or 2 when none chose them.
  variable::MatchPoint = race_laps(variable::MatchPoint);
  Object* panel = object().parent();
  if (!panel) return;
  shell::slide_out(panel);
  start_race(*panel, scrpt, couse);
}

}  // namespace games::racing
