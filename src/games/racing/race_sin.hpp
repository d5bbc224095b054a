#pragma once
// The top-down race's countdown on a text: "3", "2", "1" a step every 1.5 s
// of game time, then "Go", which starts the race; 1.5 s later the text goes
// and the countdown turns itself off. It steps after every frame's updates,
// so that every stick sees the start from the same frame on, whatever the
// order of the objects.

#include <cstdint>

#include "platform/core/component.hpp"

namespace platform {
class Text;
}

namespace games::racing {

class race_sin : public platform::Component {
  COMPONENT_CLASS(race_sin)
 public:
  inline static bool raceStart = false;
  float time = 0;  // seconds since the last step
  uint8_t Sw = 0;  // the next step
  platform::Text* Txt = nullptr;

  void start() override;
  void late_update() override;
};

}  // namespace games::racing
