#include "games/racing/couse1.hpp"

#include "games/racing/cart3d_cpu.hpp"
#include "games/racing/race_names.hpp"
#include "games/racing/rules.hpp"
#include "platform/core/object.hpp"
#include "shell/variable.hpp"

namespace games::racing {

void couse1::start() { shell::variable::GamePoint.assign(5, 0); }

std::u16string* couse1::progress_of(const std::string& kart) {
  if (kart == kKart0) return &GOALSTRING;
  if (kart == kKart1) return &GOALSTRING1;
  return nullptr;
}

Standing couse1::standing() const {
  const auto& laps = lap_counters();
  return {laps[0], laps[1], GOALSTRING.size(), GOALSTRING1.size()};
}

void couse1::update() {
  // The catch-up grows a frame at a time: a long pause would send the computer off fast.
  if (shell::variable::TIMESTOP) return;
  Standing s = standing();
  if (CPU && CPU->active_in_hierarchy() && scrpt)
    if (auto force = computer_force(s, cnt)) scrpt->speed = *force;
  PlayerForces f = player_forces(s);
  Speed1 = f.Speed1;
  Speed2 = f.Speed2;
}

}  // namespace games::racing
