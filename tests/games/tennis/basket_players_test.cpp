// The players of "tenis2": the ball in reach and its end when a ball is
// parked, the racket hits by the angle table, the pad, and the computer's
// presence by mode.

#include <gtest/gtest.h>

#include "games/tennis/ball_initialize.hpp"
#include "games/tennis/basket_fixture.hpp"
#include "games/tennis/basket_phase.hpp"
#include "games/tennis/cpucol_tenis2.hpp"
#include "games/tennis/joystick_tenis2.hpp"
#include "games/tennis/tenisplayer2.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen_space.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using namespace platform;
using shell::variable;

class BasketPlayers : public BasketTest {
 protected:
  // Holds the ball still at a point, in play.
  void hold(Object& ball, Vec3 at) {
    ball.set_active(true);
    ball.transform().set_position(at);
    auto* body = ball.get_component<Rigidbody>();
    body->set_use_gravity(false);
    body->set_velocity({});
    ball.get_component<SphereCollider>()->set_enabled(true);
    frames(2);
  }
  Vec3 where(const char* name) { return find(name).transform().position(); }
};

TEST_F(BasketPlayers, AParkedBallIsNoLongerThePlayersBallInReach) {
  load(false);
  auto& play2 = component<tenisplayer2>("play2");
  Object& sphere = ball(0);
  hold(sphere, where("play2") + Vec3{-15, 0, 12});
  ASSERT_EQ(play2.ball, &sphere.transform());
  // A ball of the other player's is not this one's.
  hold(ball(3), where("play2") + Vec3{-15, 0, -12});
  EXPECT_EQ(play2.ball, &sphere.transform());
  sphere.get_component<BallInitialize>()->Initialize();
  frames(2);
  EXPECT_EQ(play2.ball, nullptr);
  // Parked still and out of play, under the ground beyond the side lines: it does
  // not hang over the court when the basket has swept away, and its shadow is off.
  Vec3 parked = sphere.transform().position();
  EXPECT_LT(parked.y, find("Court/ground").transform().position().y - 5);
  EXPECT_TRUE(parked.z < -280 || parked.z > -170) << parked.z;
  EXPECT_FALSE(sphere.get_component<Rigidbody>()->use_gravity());
  EXPECT_FALSE(find("shadows0/ballShadow").get_component<MeshRenderer>()->enabled());
  // Letting go now swings at nothing: the player does not turn.
  drag("joystick", 40, 3);
  frames(5);
  EXPECT_NEAR(find("play2").transform().euler_angles().y, 0, 1e-3);
}

TEST_F(BasketPlayers, EachRacketReturnsByTheTurnAngleAndOnlyPlay2sSwitchesItselfOff) {
  struct Case {
    const char* player;
    const char* racket;
    float yaw;     // the player's turn when the ball meets the racket
    int ball;      // index in the basket's list
    Vec3 expected;
  };
  // Each ball sits on the racket's middle (contact factor 1), in front of the baseline.
  const Case cases[] = {
      {"play2", "player2", -140, 0, {-70, 83, -12}},  // "220"
      {"play2", "player2", -90, 1, {-70, 80, 0}},    // "270": not in the table
      {"play1", "player1", 140, 3, {70, 83, -12}},   // "140"
      {"play1", "player1", -100, 4, {70, 80, 0}},    // "260"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.racket);
    load(false);
    Object& player = find(c.player);
    player.transform().set_local_euler_angles({0, c.yaw, 0});
    Object& racket = find(c.racket);
    auto* hit = racket.get_component<BoxCollider>();
    hit->set_enabled(true);
    frames(1);
    // Placed just beside the racket's middle, moving into it across its face.
    Vec3 across = racket.transform().forward();
    Object& b = ball(c.ball);
    b.set_active(true);
    b.transform().set_position(racket.transform().position() + across * 9);
    auto* body = b.get_component<Rigidbody>();
    body->set_use_gravity(false);
    body->set_velocity(across * -60);
    b.get_component<SphereCollider>()->set_enabled(true);
    for (int f = 0; f < 20 && body->velocity() == across * -60; ++f) frames(1);
    Vec3 v = body->velocity();
    EXPECT_NEAR(v.x, c.expected.x, 1e-3);
    EXPECT_NEAR(v.y, c.expected.y, 2);  // gravity of the step after the hit
    EXPECT_NEAR(v.z, c.expected.z, 1e-3);
    EXPECT_EQ(hit->enabled(), std::string(c.racket) == "player1");
  }
}

TEST_F(BasketPlayers, ThePadSlidesThePlayerSidewaysOnlyAndSwingsOnlyWithABallInReach) {
  load(false);
  start_match();
  Object& play2 = find("play2");
  Vec3 before = play2.transform().position();
  auto& pad = component<joystickTenis2>("joystick");
  // An upward drag moves nothing; the knob stays on its rest line.
  Vec2 at = *screen_center(find("joystick"));
  auto* events = engine().module<EventSystem>();
  events->pointer_down(0, at);
  frames(1);
  events->pointer_move(0, at + Vec2{0, 90});
  frames(1);
  EXPECT_EQ(pad.houkou, Vec2{});
  events->pointer_move(0, at + Vec2{60, 90});
  frames(20);
  EXPECT_NEAR(pad.houkou.x, 60, 1e-3);
  EXPECT_EQ(pad.houkou.y, 0);
  events->pointer_up(0, at + Vec2{60, 90});
  frames(2);
  Vec3 after = play2.transform().position();
  EXPECT_GT(after.z, before.z + 5);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(pad.houkou, Vec2{});
  // No ball in reach: the release did not turn the player.
  EXPECT_NEAR(play2.transform().euler_angles().y, 0, 1e-3);
  // Still: it stops at once.
  frames(3);
  EXPECT_NEAR(play2.transform().position().z, after.z, 0.5f);
}

TEST_F(BasketPlayers, TheComputerPlaysOnlyInOnePlayerMode) {
  load(false);
  seconds(2.5);
  EXPECT_FALSE(find("CPU").active_self());
  EXPECT_FALSE(find("CPUcol").get_component<BoxCollider>()->enabled());
  EXPECT_TRUE(find("joystick1").get_component<Image>()->enabled());

  load(true);
  seconds(2.5);
  EXPECT_TRUE(find("CPU").active_self());
  EXPECT_TRUE(find("CPUcol").get_component<BoxCollider>()->enabled());
  EXPECT_FALSE(find("joystick1").get_component<Image>()->enabled());
}

TEST_F(BasketPlayers, TheComputerReturnsItsBallsAimedAtTheMiddle) {
  load(true);
  start_match();
  int returns = 0;
  for (int f = 0; f < 60 * 30; ++f) {
    frames(1);
    for (int i = 3; i < 6; ++i) {
      Object& b = ball(i);
      Vec3 v = b.get_component<Rigidbody>()->velocity();
      // Just returned: leaving "play1" toward the basket at the computer's speed.
      if (b.transform().position().x < 110 && v.x == 70 && v.y > 78) {
        float z = b.transform().position().z;
        if (z > -244 && z < -236) {
          EXPECT_GE(v.z, 12);
        }
        if (z > -214 && z < -206) {
          EXPECT_LE(v.z, -3);
        }
        ++returns;
      }
    }
  }
  EXPECT_GT(returns, 3);
}

}  // namespace
}  // namespace games::tennis::testing
