#pragma once
// An engine set up as the app sets it up, with a fresh preferences file, in
// the court-tennis scene with a match chosen; helpers to place the ball and
// players, swing, and follow the ball to its first touch of the ground.

#include <cstdint>
#include <optional>
#include <string>

#include "games/scene_test.hpp"

namespace platform {
class Rigidbody;
}

namespace games::tennis {
class ballcollider;
class tenisPlayer;
}  // namespace games::tennis

namespace games::tennis::testing {

class CourtTest : public games::testing::SceneTest {
 protected:
  CourtTest() : SceneTest("court-test-") {}

  // Loads "3dBallGame" on a fresh engine; with a match of that many points chosen unless 0.
  void load(int points_to_win = 7, bool versus_computer = false, uint64_t seed = 1);
  // The scene loaded and nothing run yet: no component has started.
  void load_unstarted(bool versus_computer = false, uint64_t seed = 1);
  tenisPlayer& player(const std::string& name);
  ballcollider& judge();
  platform::Rigidbody& ball();

  // Runs until the ball first comes down to the court's surface after its velocity
  // changed by a hit, at most `limit` frames; where it came down.
  std::optional<platform::Vec3> landing(int limit = 300);
};

}  // namespace games::tennis::testing
