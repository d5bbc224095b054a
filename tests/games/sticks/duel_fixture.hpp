#pragma once
// One of the duel scenes in a headless engine on a screen of a chosen size,
// at the scenes' 30 frames a second, with pointers to work the sticks.

#include <string>

#include "games/scene_test.hpp"

namespace games::sticks::testing {

class DuelTest : public games::testing::SceneTest {
 protected:
  DuelTest() : SceneTest("sticks-", 30) {}

  // A fresh engine and preferences each time.
  void load(const std::string& scene, int width = 1080, int height = 1920);

  // A press on the stick's knob, moved by `by` in `steps` frames; released unless hold.
  void pull(int pointer, const std::string& stick, platform::Vec2 by, int steps, bool hold = false);
  // Moves a held pointer by `by` in one frame.
  void move_by(int pointer, platform::Vec2 by);
  // Lets a held pointer go where it is.
  using SceneTest::release;
  void release(int pointer);
};

}  // namespace games::sticks::testing
