#pragma once
// Puts a jump-golf ball ("Sphere1" or "Sphere2") on its start points: the
// practice start when the practice begins, its match start (counter slot 6
// or 7) when the match begins, and the one for the phase when it went out.
// Moves set the position only; the ball keeps its velocity.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace games::golf {

class BallInitializeGolf : public platform::Component {
  COMPONENT_CLASS(BallInitializeGolf)
 public:
  // 3 the practice start, 0 the two-player match start, 4 the one-player one.
  std::vector<platform::Vec3> pos;

  void start() override;
  // The ball went out: back to the start point of the phase after 0.1 s.
  void Initialize();

  platform::Routine startwait();
  platform::Routine Vscon();
  platform::Routine wait();
  platform::Routine waitVscon();

 private:
  platform::Routine place_at_start();
  platform::Routine place_back();
  int match_slot() const;
  void put(int index);
};

}  // namespace games::golf
