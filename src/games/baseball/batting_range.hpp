#pragma once
// The batting zone ("BattingRenge") the computer batter watches: set while the
// ball of a live "play2" pitch is inside.

#include "platform/core/component.hpp"

namespace games::baseball {

class BattingRange : public platform::Component {
  COMPONENT_CLASS(BattingRange)
 public:
  bool InRenge = false;

  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;
};

}  // namespace games::baseball
