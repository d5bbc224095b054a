#pragma once
// The cup of a hole: the current player's ball entering it holes him out on
// this hole's par.

#include "platform/core/component.hpp"

namespace games::golf {

class HoleIn : public platform::Component {
  COMPONENT_CLASS(HoleIn)
 public:
  int parShotNum = 3;

  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace games::golf
