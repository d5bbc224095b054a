#pragma once
// A one-shot-golf ball's shadow: as a tennis ball's, on the course's surface,
// until the ball falls below the course.

#include "games/tennis/ball_shadow.hpp"

namespace games::golf {

class Ball_ShadowOnshot : public tennis::Ball_Shadow {
  COMPONENT_CLASS(Ball_ShadowOnshot)
 public:
  Ball_ShadowOnshot() { lowest = -106; }
};

}  // namespace games::golf
