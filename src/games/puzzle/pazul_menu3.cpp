/*
 * Issues both animation requests in one call, with no routine between them.
 */
#include "games/puzzle/pazul_menu3.hpp"

#include "shell/ui_kit.hpp"

namespace games::puzzle {

void pazul_menu3::on_enable() {
  shell::slide_in(&object());
  shell::slide_out(&object());
}

}  // namespace games::puzzle
