#pragma once
// A zone that pulls a one-shot-golf ball down while it stays inside (over a
// cup, so a ball rolling over it drops in more readily).

#include "platform/core/component.hpp"

namespace games::golf {

class downvelocity : public platform::Component {
  COMPONENT_CLASS(downvelocity)
 public:
  void on_trigger_stay(platform::Collider& other) override;
};

}  // namespace games::golf
