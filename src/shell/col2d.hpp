#pragma once
// Logs 2D contacts and trigger entries.

#include "platform/core/component.hpp"

namespace shell {

class COL2D : public platform::Component {
  COMPONENT_CLASS(COL2D)
 public:
  void on_collision_enter_2d(const platform::Collision2D& collision) override;
  void on_trigger_enter_2d(platform::Collider2D& other) override;
};

}  // namespace shell
