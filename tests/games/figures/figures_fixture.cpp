/*
 * Drives a figure scene for the tests: `load` sets the screen size, `press_and_move` drags one
 * pointer and leaves it down, and `release` ends that drag.
 */
#include "games/figures/figures_fixture.hpp"

#include "platform/input/keyboard.hpp"
#include "platform/ui/event_system.hpp"

namespace games::figures::testing {

using namespace platform;

namespace {
constexpr int kPointer = 1;
}

void FiguresTest::load(const std::string& scene, int width, int height) {
  load_scene(scene, 1, 1, Screen{width, height});
}

void FiguresTest::put_scene(const std::string& name, SceneBuilder builder) {
  SceneRegistry::instance().add(name, std::move(builder));
}

void FiguresTest::press_and_move(const std::string& element, Vec2 by, int steps) {
  const Vec2 at = centre(element);
  press(kPointer, at);
  // Each frame moves an equal share; with 3 steps the last lands exactly on `by`.
  for (int i = 1; i <= steps; ++i) move(kPointer, at + by * (static_cast<float>(i) / static_cast<float>(steps)));
}

// Lets go where the pointer is, or at the origin if it has no position.
void FiguresTest::release() {
  auto at = pointers().pointer_position(kPointer);
  SceneTest::release(kPointer, at ? *at : Vec2{});
}

void FiguresTest::space(bool down) { keyboard()->set(Key::space, down); }

}  // namespace games::figures::testing
