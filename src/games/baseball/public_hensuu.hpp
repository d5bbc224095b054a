#pragma once
// The pitch clock on the sides' common parent: counts physics steps from a
// pitch's release until the bat meets the ball.

#include "platform/core/component.hpp"

namespace games::baseball {

class publicHensuu : public platform::Component {
  COMPONENT_CLASS(publicHensuu)
 public:
  int timing = 0;  // 0 idle; 1 at release

  void fixed_update() override {
    if (timing > 0) ++timing;
  }
};

}  // namespace games::baseball
