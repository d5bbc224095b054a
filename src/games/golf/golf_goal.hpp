#pragma once
// The jump-golf cup. Two players: in the match each ball holed counts for its
// player, and the third sets that player's start slot to "finished". One
// player: "Sphere1" in the cup finishes the run. Only a ball's own body
// counts, not its sensor (which bears the ball's name too).

#include "platform/core/component.hpp"

namespace games::golf {

class GolfGoal : public platform::Component {
  COMPONENT_CLASS(GolfGoal)
 public:
  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace games::golf
