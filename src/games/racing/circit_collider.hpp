#pragma once
// A slow zone of the top-down race, a 2D trigger: while a car is inside, its
// stick pushes with 25 in place of 35. Each car's leaving resets only its
// own stick, so a car still inside stays slowed.

#include "platform/core/component.hpp"

namespace games::racing {

class handl;

class circitCollider : public platform::Component {
  COMPONENT_CLASS(circitCollider)
 public:
  handl* script1 = nullptr;  // the stick of "car1"
  handl* script2 = nullptr;  // the stick of "car2"

  void on_trigger_stay_2d(platform::Collider2D& other) override;
  void on_trigger_exit_2d(platform::Collider2D& other) override;

 private:
  handl* stick_of(const platform::Collider2D& other) const;
};

}  // namespace games::racing
