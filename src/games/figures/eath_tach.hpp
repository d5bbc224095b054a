#pragma once
// Records whether its object touches the ground, an object named "Eath".
// Nothing in the scene reads it.

#include "platform/core/component.hpp"

namespace games::figures {

class EathTach : public platform::Component {
  COMPONENT_CLASS(EathTach)
 public:
  bool Move = false;

  void on_collision_stay(const platform::Collision& collision) override;
};

}  // namespace games::figures
