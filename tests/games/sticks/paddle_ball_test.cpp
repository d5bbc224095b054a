// Paddle ball: the flipper's charge and strike timeline, its angle on two
// screen heights, the paddle stick's steps, the bars' pushes and the ball.

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "games/sticks/duel_fixture.hpp"
#include "games/sticks/stick5.hpp"
#include "games/sticks/stick5_1.hpp"
#include "games/sticks/stick5_bar.hpp"
#include "games/sticks/stick5_bar1.hpp"
#include "games/sticks/target_ball.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/physics2d/collision_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace games::sticks::testing {
namespace {

using namespace platform;

class PaddleBallTest : public DuelTest {
 protected:
  void SetUp() override { load("paddleBall"); }
  // Holds a drag of the flipper stick for `charge` frames of charging, then lets go.
  void strike(const std::string& stick, int charge) {
    pull(1, stick, {60, 0}, 1, true);
    frames(charge - 1);
    release(1);
  }
};

// Power 1 at the start; a release within three frames keeps the last power,
// five frames give 0.3. Then the strike, step by step, for both flippers:
// flipper 2 (player 1's, "stick6") has the signs of push and place reversed.
TEST_F(PaddleBallTest, ChargeAndStrikeTimeline) {
  struct Case { const char* stick; float sign; };
  for (Case c : {Case{"stick5_1", 1}, Case{"stick6", -1}}) {
    load("paddleBall");
    auto& flipper = component<stick5_1>(c.stick);
    Transform& part = *flipper.smash_bar;
    auto& push = *flipper.script;
    strike(c.stick, 2);
    EXPECT_EQ(flipper.keisuu, 1) << c.stick;
    EXPECT_EQ(push.verocity, -10 * c.sign);
    frames(20);
    EXPECT_EQ(flipper.smash, stick5_1::kIdle);
    strike(c.stick, 5);
    EXPECT_EQ(flipper.keisuu, 0.3f);
    frames(20);
    strike(c.stick, 3);
    EXPECT_EQ(flipper.keisuu, 0.3f) << "three frames keep the last power";
    frames(20);

    pull(1, c.stick, {60, 0}, 1, true);
    frames(24);
    EXPECT_NEAR(part.local_position().y, -0.1f * c.sign, 1e-6) << "fully drawn after 20 frames";
    EXPECT_EQ(flipper.keisuu, 1);
    flipper.coll->set_offset({});
    release(1);
    using State = std::tuple<float, float, bool>;  // push, place, collider moved
    std::vector<State> seen;
    int frames_striking = 0;
    while (flipper.smash != stick5_1::kIdle && frames_striking < 30) {
      State now{push.verocity, part.local_position().y, flipper.coll->offset() == Vec2{0, 0.005f}};
      if (seen.empty() || seen.back() != now) seen.push_back(now);
      frames(1);
      ++frames_striking;
    }
    const float s = c.sign;
    EXPECT_EQ(seen, (std::vector<State>{{-10 * s, 0.01f * s, false}, {-10 * s, 0.015f * s, false},
                                        {-10 * s, 0.02f * s, true}, {-5 * s, 0, true}, {-3 * s, 0, true}}))
        << c.stick;
    EXPECT_EQ(push.verocity, 0);
    EXPECT_GE(frames_striking, 12);  // 0.4 s of game time at 30 frames a second
    EXPECT_LE(frames_striking, 14);
    EXPECT_EQ(find(c.stick).transform().local_position(), flipper.StartPosition);
    EXPECT_EQ(flipper.coll->offset(), (Vec2{0, 0.005f})) << "not set back";
  }
}

// The bar's angle follows the knob in the controls' own scale: level at rest on
// either screen, and as far turned for the same slide of the knob there.
TEST_F(PaddleBallTest, FlipperAngleWorksOnEveryScreenHeight) {
  for (int height : {1280, 1920}) {
    load("paddleBall", height * 9 / 16, height);
    Transform& bar = *component<stick5_1>("stick6").bar;
    EXPECT_NEAR(bar.euler_angles().z, 0, 1e-3) << height;
    pull(1, "stick6", {300, 0}, 1, true);
    const float slide = find("stick6").transform().local_position().x - component<stick5_1>("stick6").StartPosition.x;
    EXPECT_GT(slide, 20) << height;
    EXPECT_NEAR(bar.euler_angles().z, slide * 1280 / height, 1e-3) << height;
    EXPECT_EQ(find("stick6").transform().local_position().y, component<stick5_1>("stick6").StartPosition.y);
    release(1);
  }
}

// Each flipper stick measures its slide from its own player's edge: player 2's
// stick sits at the top, and a slide of his turns his bar as far as the same
// slide, mirrored, turns player 1's, on any screen height and up to the full
// travel. Measured from the bottom edge, 60 pixels turned player 2's bar a
// thirteenth as far.
TEST_F(PaddleBallTest, MirroredSlidesTurnBothBarsAlike) {
  auto signed_angle = [](const Transform& bar) {
    const float z = bar.euler_angles().z;
    return z > 180 ? z - 360 : z;
  };
  for (int height : {1280, 1920}) {
    for (float slide : {20.0f, 60.0f, -60.0f, 400.0f, -400.0f}) {
      load("paddleBall", height * 9 / 16, height);
      pull(1, "stick6", {slide, 0}, 1, true);
      pull(2, "stick5_1", {-slide, 0}, 1, true);
      const float near = signed_angle(*component<stick5_1>("stick6").bar);
      const float far = signed_angle(*component<stick5_1>("stick5_1").bar);
      EXPECT_GT(std::fabs(near), std::fabs(slide) > 100 ? 30.0f : 5.0f) << height << " " << slide;
      EXPECT_NEAR(far, -near, 1e-3) << height << " " << slide;
      release(1);
      release(2);
    }
  }
}

TEST_F(PaddleBallTest, PaddleStepsWhileThePullIsPastTwentyNine) {
  auto& stick = component<stick5>("stick5");
  Rigidbody2D& paddle = *stick.charSelf;
  Transform& at = paddle.transform();
  EXPECT_EQ(stick.Con, 1);
  EXPECT_EQ(component<stick5>("stick5 (1)").Con, 2);
  EXPECT_TRUE(paddle.is_kinematic());

  // Pulled up: 0.02 a frame until past -0.3, then it stays.
  pull(1, "stick5", {2, 60}, 1, true);
  EXPECT_FALSE(paddle.is_kinematic());
  EXPECT_EQ(stick.HOUKOU, "↑");
  const float y0 = at.position().y;
  frames(1);
  EXPECT_NEAR(at.position().y, y0 + 0.02f, 1e-5);
  frames(20);
  EXPECT_NEAR(at.position().y, -0.29f, 1e-4);
  // Down and to the left: 0.015 a frame on both axes.
  move_by(1, {-60, -120});
  EXPECT_EQ(stick.HOUKOU, "↙");
  Vec3 before = at.position();
  frames(1);
  EXPECT_NEAR(at.position().x, before.x - 0.015f, 1e-5);
  EXPECT_NEAR(at.position().y, before.y - 0.015f, 1e-5);
  EXPECT_EQ(stick.force, 0.015f);
  // Within 29 of home the paddle stops dead.
  paddle.set_velocity({0.3f, 0});
  move_by(1, {48, 85});
  before = at.position();
  frames(2);
  EXPECT_EQ(paddle.velocity(), (Vec2{0, 0}));
  EXPECT_NEAR(at.position().x, before.x, 1e-6);
  release(1);
  EXPECT_TRUE(paddle.is_kinematic());
  EXPECT_FALSE(stick.MoveOn);
  EXPECT_EQ(find("stick5").transform().local_position(), stick.StartPosition);

  // Past x 0.6 a pull to the upper right does not move it at all.
  at.set_position({0.605f, -0.5f, 0});
  pull(1, "stick5", {60, 60}, 1, true);
  EXPECT_EQ(stick.HOUKOU, "↗");
  frames(3);
  EXPECT_NEAR(at.position().x, 0.605f, 1e-6);
  EXPECT_NEAR(at.position().y, -0.5f, 1e-6);
  release(1);
}

// The striking part and the side bars push bodies; a contact with an object
// that has no body is skipped.
TEST_F(PaddleBallTest, BarsPushBodiesAndSkipTheRest) {
  auto& part = component<stick5_bar>("stick5_bar/smash");
  Object& side = *engine().scene().find("sideBar");
  auto& bumper = *side.get_component<stick5_bar1>();
  Collision2D wall;
  wall.object = &find("wallL");
  part.on_collision_enter_2d(wall);
  bumper.on_collision_enter_2d(wall);

  Rigidbody2D& ball = component<Rigidbody2D>("ball");
  ball.transform().set_position({0, 0.3f, 0});
  ball.set_velocity({0, 0.4f});
  Collision2D touch;
  touch.object = &ball.object();
  touch.rigidbody = &ball;
  bumper.on_collision_enter_2d(touch);
  frames(1);
  // -10 times its vertical speed (mass 0.1): the speed goes back the way it came.
  EXPECT_NEAR(ball.velocity().y, -0.4f, 1e-3);
  EXPECT_GT(ball.velocity().x, 0) << "the left bar's turn sends it toward the middle";
}

// The serve is moving by the first frame, so the ball is not taken for resting;
// a ball that comes to rest on the table is back at its start 3 s later with
// a small push down.
TEST_F(PaddleBallTest, BallRestsOnlyWhenStillAndReturns) {
  auto& ball = component<targetBall>("ball");
  EXPECT_FALSE(ball.routine_running("R"));
  EXPECT_NEAR(ball.Rid->velocity().y, -0.1f, 1e-5);
  frames(5);
  ball.transform().set_position({0.3f, 0.2f, 0});
  ball.Rid->set_velocity({});
  frames(1);
  EXPECT_TRUE(ball.routine_running("R"));
  frames(89);
  EXPECT_EQ(ball.transform().position(), (Vec3{0.3f, 0.2f, 0}));
  frames(1);
  EXPECT_EQ(ball.transform().position(), (Vec3{0, 0, 0}));
  frames(1);
  EXPECT_NEAR(ball.Rid->velocity().y, -0.1f, 1e-5);
  EXPECT_FALSE(ball.routine_running("R"));
}

}  // namespace
}  // namespace games::sticks::testing
