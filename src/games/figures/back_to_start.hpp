#pragma once
// Puts its object back where it started, at rest, once it has fallen below a
// height: a runner pushed off the course would otherwise fall without end.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace games::figures {

class back_to_start : public platform::Component {
  COMPONENT_CLASS(back_to_start)
 public:
  float below = 0;  // world y
  platform::Vec3 startPos;

  void start() override;
  void update() override;
};

}  // namespace games::figures
