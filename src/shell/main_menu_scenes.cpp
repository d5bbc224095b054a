/*
 * Finds a button's table entry by exact name, in table order.
 */
#include "shell/main_menu_scenes.hpp"

namespace shell {

const GameButton* game_button(std::string_view name) {
  for (const GameButton& b : kGameButtons)
    if (b.button == name) return &b;
  return nullptr;
}

}  // namespace shell
