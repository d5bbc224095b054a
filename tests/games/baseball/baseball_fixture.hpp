#pragma once
// An engine set up as the app sets it up, with a fresh preferences file, in
// one of the baseball scenes; a pitch of "play1" with a swing of "play2" a
// number of frames later, and what became of the ball.

#include <optional>
#include <string>

#include "games/scene_test.hpp"

namespace games::baseball::testing {

class BaseballTest : public games::testing::SceneTest {
 protected:
  BaseballTest();

  // A fresh engine each time, so that the physics steps fall on the same frames.
  void load(const std::string& scene) { load_scene(scene); }

  // A contact of the bat with the ball: the pivot's angle and the pitch clock then.
  struct Contact {
    float angle;
    int timing;
    platform::Vec3 velocity;  // of the ball just after
  };
  // "play1" pitches the type; "play2" swings to the pitch's side after swing_delay frames.
  // Runs until the first verdict (phase 5) or 6 s; the contact, if the bat met the ball.
  // swing_side 0 swings to the pitch's side; 1 or 2 force a side.
  std::optional<Contact> pitch_and_swing(int type, int swing_delay, int swing_side = 0);
  // The play banner "play1" showed for the last verdict.
  std::string verdict();
};

}  // namespace games::baseball::testing
