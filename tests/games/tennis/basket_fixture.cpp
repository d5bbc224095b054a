/*
 * Drives the basket scene by pointer events and direct ball placement, passing the mode and
 * reading the phase through the shell's static variables, so load has to come before the other
 * helpers.
 */
#include "games/tennis/basket_fixture.hpp"

#include "games/tennis/basket_phase.hpp"
#include "games/tennis/goalpost.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {

using namespace platform;
using shell::variable;

// GamePoint is static and outlives a test; points left by an earlier one would break the check
// that it is empty before the menu choice.
BasketTest::BasketTest() : SceneTest("basket-test-") { variable::GamePoint.clear(); }

void BasketTest::load(bool one_player, uint64_t seed) {
  // Set first, because load_scene already runs the scene's first frame.
  variable::VSCOM = one_player;
  load_scene("tenis2", 1, seed);
}

void BasketTest::drag(const std::string& pad, float dx, int steps) {
  Vec2 at = centre(pad);
  press(0, at);
  for (int i = 1; i <= steps; ++i) move(0, at + Vec2{dx * static_cast<float>(i) / static_cast<float>(steps), 0});
  release(0, at + Vec2{dx, 0});
}

// A failed ASSERT leaves only this helper; the calling test runs on.
void BasketTest::start_match() {
  frames(30);
  tap("button1");
  ASSERT_EQ(variable::GameStart, basket_phase::rules);
  seconds(5.2);
  ASSERT_EQ(variable::GameStart, basket_phase::play);
}

void BasketTest::drop_in_basket(Object& ball) {
  Vec3 middle = find("GOAL").transform().position();
  ball.set_active(true);
  ball.transform().set_position(middle + Vec3{0, 30, 0});
  auto* body = ball.get_component<Rigidbody>();
  // A parked ball has its gravity off.
  body->set_use_gravity(true);
  body->set_velocity({0, -40, 0});
  ball.get_component<SphereCollider>()->set_enabled(true);
  frames(30);
}

Object& BasketTest::ball(int index) { return *find("GOAL").get_component<GOALPOST>()->ball.at(index); }

}  // namespace games::tennis::testing
