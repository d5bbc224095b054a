#pragma once
// A basket-tennis bumper: a ball that touches it flies off at `add`.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace games::tennis {

class adfoce : public platform::Component {
  COMPONENT_CLASS(adfoce)
 public:
  platform::Vec3 add;

  void on_collision_enter(const platform::Collision& collision) override;
};

}  // namespace games::tennis
