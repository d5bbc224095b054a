/*
 * Plays mini golf for the tests through the same pointer events a finger would cause. The
 * constructor resets the static state before a scene is loaded, and start_set then taps a menu
 * button. An aim leaves the pointer down and stores its end point in held_, which the release
 * reads, so a release must follow an aim.
 */
#include "games/golf/mini_golf_fixture.hpp"

#include <cmath>

#include "games/golf/game_master.hpp"
#include "games/golf/houkou.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/event_system.hpp"

namespace games::golf::testing {

using namespace platform;

MiniGolfTest::MiniGolfTest() : SceneTest("mini-golf-test-") {
  // The game's state outlives scenes; each test starts from the state of a fresh run.
  GameMaster::NewSet();
  GameMaster::cousNo = 0;
  GameMaster::parshotNum = 0;
}

houkou& MiniGolfTest::pad(int player) { return *find(player == 2 ? "club1" : "club").get_component<houkou>(); }

Rigidbody& MiniGolfTest::body(int player) { return *find(player == 2 ? "Ball2" : "Ball1").get_component<Rigidbody>(); }

GameMaster& MiniGolfTest::master() { return *find("Canvas").get_component<GameMaster>(); }

void MiniGolfTest::start_set(const char* button) {
  Vec2 at = centre(button);
  press(0, at);
  pointers().pointer_up(0, at);
  seconds(5);
}

void MiniGolfTest::aim(int player, Vec2 by) {
  Vec2 from = centre(player == 2 ? "club1" : "club");
  press(0, from);
  for (int i = 1; i <= 6; ++i) move(0, from + by * (static_cast<float>(i) / 6));
  held_ = from + by;
}

void MiniGolfTest::release(int) { SceneTest::release(0, held_); }

void MiniGolfTest::stroke(int player, Vec2 by) {
  aim(player, by);
  release(player);
  frames(1);
}

Vec2 MiniGolfTest::pull_for(int player, float heading, float power) {
  // Both cameras look along a heading of 341 degrees.
  float degree = heading - 341;
  // For player 1, heading 341 with power 80 gives a = -90, an angle of 90 degrees and a length of
  // 180: the pull (0, -180), straight down.
  float a = degree - (player == 2 ? 275.0f : 90.0f);
  float angle = -a * kDeg2Rad;
  float length = power + 100;
  return {-std::cos(angle) * length, -std::sin(angle) * length};
}

}  // namespace games::golf::testing
