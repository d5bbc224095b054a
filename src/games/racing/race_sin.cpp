/*
 * Adds up frame time and, at each step, writes the text and advances Sw, raising the shared
 * raceStart on the fourth.
 */
#include "games/racing/race_sin.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/ui/text.hpp"

namespace games::racing {

using namespace platform;

REGISTER_STATE("race_sin.raceStart", race_sin::raceStart);

void race_sin::start() {
  Txt = object().get_component<Text>();
  // Static, so a true left by an earlier race would otherwise carry over.
  raceStart = false;
  time = 0;
}

void race_sin::late_update() {
  time += static_cast<float>(engine().time().delta_time());
  if (time <= 1.5f) return;
  time = 0;
  const char* shown = "";
  switch (Sw) {
    case 0: shown = "3"; break;
    case 1: shown = "2"; break;
    case 2: shown = "1"; break;
    case 3:
      raceStart = true;
      shown = "Go";
      break;
    // The empty text is still written below, which clears "Go".
    case 4: set_enabled(false); break;
    default: break;
  }
  if (Txt) Txt->text = shown;
  ++Sw;
}

}  // namespace games::racing
