#pragma once
// A figure scene in a headless engine on a screen of a chosen size, with a
// pointer to work the stick or the pad, the Space key, and small scenes of
// the tests' own.

#include <string>

#include "games/scene_test.hpp"
#include "platform/core/scene_registry.hpp"

namespace games::figures::testing {

class FiguresTest : public games::testing::SceneTest {
 protected:
  FiguresTest() : SceneTest("figures-") {}

  // A fresh engine in the scene (registered, or put in place by the test) on a screen of this size.
  void load(const std::string& scene, int width = 1080, int height = 1920);
  // Registers a scene builder of the test's own under a name no game uses.
  static void put_scene(const std::string& name, platform::SceneBuilder builder);
  // Presses the centre of a UI element and moves the pointer by `by` screen pixels
  // in `steps` frames, holding it there.
  void press_and_move(const std::string& element, platform::Vec2 by, int steps = 3);
  void release();
  void space(bool down);
};

}  // namespace games::figures::testing
