#pragma once
// Player 2's one-shot-golf shot pad: its putt goes the opposite world way of
// player 1's for the same screen pull, and times out after 15 s.

#include "games/golf/onshot_pad.hpp"

namespace games::golf {

class joystickGolf22 : public OnshotPad {
  COMPONENT_CLASS(joystickGolf22)
 public:
  joystickGolf22() : OnshotPad(2, "wait", 15) {}
};

}  // namespace games::golf
