/*
 * Loads a duel scene with cleared preferences and plays fingers on its sticks. A pull presses the
 * stick's centre and moves in equal steps along a straight line; later moves and releases start
 * from the position the event system holds for that pointer.
 */
#include "games/sticks/duel_fixture.hpp"

#include "platform/ui/event_system.hpp"

namespace games::sticks::testing {

using namespace platform;

void DuelTest::load(const std::string& scene, int width, int height) {
  clear_prefs();
  load_scene(scene, 1, 1, Screen{width, height});
}

void DuelTest::pull(int pointer, const std::string& stick, Vec2 by, int steps, bool hold) {
  const Vec2 from = centre(stick);
  press(pointer, from);
  for (int i = 1; i <= steps; ++i) move(pointer, from + by * (static_cast<float>(i) / static_cast<float>(steps)));
  if (!hold) release(pointer);
}

void DuelTest::move_by(int pointer, Vec2 by) {
  auto at = pointers().pointer_position(pointer);
  // Without a known position the move starts from the origin, so the pointer lands at `by` itself.
  move(pointer, (at ? *at : Vec2{}) + by);
}

void DuelTest::release(int pointer) {
  auto at = pointers().pointer_position(pointer);
  release(pointer, at ? *at : Vec2{});
}

}  // namespace games::sticks::testing
