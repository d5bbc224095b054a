#pragma once
// Player 1's one-shot-golf shot pad; its putt times out after 13 s.

#include "games/golf/onshot_pad.hpp"

namespace games::golf {

class joystickGolf2 : public OnshotPad {
  COMPONENT_CLASS(joystickGolf2)
 public:
  joystickGolf2() : OnshotPad(1, "wait1", 13) {}
};

}  // namespace games::golf
