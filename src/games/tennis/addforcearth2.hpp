#pragma once
// A basket-tennis bumper for one ball only: the object named `TargetName`
// flies off along x at `Addforces` when it touches it.

#include <string>

#include "platform/core/component.hpp"

namespace games::tennis {

class addforcearth2 : public platform::Component {
  COMPONENT_CLASS(addforcearth2)
 public:
  float Addforces = 0;
  std::string TargetName;

  void on_collision_enter(const platform::Collision& collision) override;
};

}  // namespace games::tennis
