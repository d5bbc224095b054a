/*
 * A press looks up the following course from the scene's name and CouseNo, and loads it.
 */
#include "games/racing/button_next_race.hpp"

#include <string>

#include "games/racing/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "shell/variable.hpp"

namespace games::racing {

void button_nextRace::on_pointer_down(const platform::PointerEvent&) {
  platform::log_info("cart3D廃止項目");
  // With no following course, the current scene stays.
  if (auto next = next_race(scene().name(), shell::variable::CouseNo))
    platform::engine().load_scene(std::string(*next));
}

}  // namespace games::racing
