#pragma once
// A basket-tennis bumper: a ball that touches it flies off along x at `Addforces`.

#include "platform/core/component.hpp"

namespace games::tennis {

class Addforcerath : public platform::Component {
  COMPONENT_CLASS(Addforcerath)
 public:
  float Addforces = 0;

  void on_collision_enter(const platform::Collision& collision) override;
};

}  // namespace games::tennis
