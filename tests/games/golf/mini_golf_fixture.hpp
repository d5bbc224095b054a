#pragma once
// The scene "miniGolf" in an engine set up as the app sets it up, with a
// fresh preferences file: a set started from the menu, pads dragged through
// the event system as a finger would, and the game's static state reset.

#include "games/scene_test.hpp"

namespace platform {
class Rigidbody;
}

namespace games::golf {
class houkou;
class GameMaster;
}  // namespace games::golf

namespace games::golf::testing {

class MiniGolfTest : public games::testing::SceneTest {
 protected:
  MiniGolfTest();

  void load() { load_scene("miniGolf"); }
  houkou& pad(int player);
  platform::Rigidbody& body(int player);
  GameMaster& master();

  // Presses a menu button and waits until the first player's pad is ready.
  void start_set(const char* button);
  // Presses the pad and pulls it by (dx, dy) screen pixels over a few frames, holding on.
  void aim(int player, platform::Vec2 by);
  void release(int player);
  // A whole stroke: aim, release, and the frame that plays it.
  void stroke(int player, platform::Vec2 by);
  // The pull that strokes toward a world heading in degrees with power 0 to 180.
  static platform::Vec2 pull_for(int player, float heading, float power);

 private:
  platform::Vec2 held_;
};

}  // namespace games::golf::testing
