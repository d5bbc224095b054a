// A kart on the first course: the wheel's accelerator gate, steering by the
// finger's direction, the press and drag touch points of the two halves,
// the body's drag by place, the wheels' side pushes, the engine's pitch and
// the pause that blinds the wheels and stops the engines until it ends.

#include <gtest/gtest.h>

#include "games/racing/car3d_col.hpp"
#include "games/racing/handl3d.hpp"
#include "games/racing/kart_fixture.hpp"
#include "games/racing/wheel_col.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/constant_force.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;
using shell::variable;

class Kart : public KartTest {
 protected:
  void open() {
    load("cart3Dver1.0");
    frames(40);
  }
  // The accelerator as "Go" opens it; the countdown itself is the start sequence's test.
  void go() {
    handl3D::Acsel = true;
    find("couse").set_active(true);
    frames(1);
  }
  Vec3 force(int k) { return component<ConstantForce>(k ? "raceCarGreen1" : "raceCarGreen").relative_force; }
  Rigidbody& body(int k) { return component<Rigidbody>(k ? "raceCarGreen1" : "raceCarGreen"); }
  Transform& kart(int k) { return find(k ? "raceCarGreen1" : "raceCarGreen").transform(); }
  handl3D& wheel(int k) { return component<handl3D>(k ? "Canvas3D1/handl" : "Canvas3D0/handl"); }
  // Puts the kart at a point of the course, standing.
  void place(int k, Vec3 at) {
    kart(k).set_position(at);
    body(k).set_velocity({});
    frames(2);
  }
};

TEST_F(Kart, BeforeGoTheWheelOnlyTurnsAndAfterGoItDrivesTheWayTheFingerPoints) {
  open();
  variable::MatchPoint = 2;
  Vec2 rest = centre("Canvas3D0/handl");
  press(1, rest);
  EXPECT_EQ(force(0), Vec3{});
  move(1, rest + Vec2{0, 100});
  EXPECT_EQ(force(0), Vec3{});
  EXPECT_NEAR(kart(0).local_euler_angles().y, 180, 1e-3);  // bbb 90 less the wheel's -90: up the screen
  release(1, rest + Vec2{0, 100});
  go();

  press(1, rest);
  EXPECT_EQ(force(0), (Vec3{0, 0, -210}));
  move(1, rest + Vec2{100, 0});  // right: world +x
  EXPECT_NEAR(kart(0).local_euler_angles().y, 270, 1e-3);
  move(1, rest + Vec2{100, -100});  // the wheel itself follows the press only
  EXPECT_NEAR(wheel(0).transform().local_position().x, 300, 1e-3);
  Vec3 from = kart(0).position();
  seconds(1);
  Vec3 d = kart(0).position() - from;
  EXPECT_GT(d.x, 1);
  EXPECT_LT(d.z, -1);
  release(1, rest + Vec2{100, -100});
  EXPECT_EQ(force(0), Vec3{});
  EXPECT_EQ(wheel(0).transform().local_position(), wheel(0).StartPosition);
}

TEST_F(Kart, APressMovesTheWheelTowardTheFingerByAtMostItsRadius) {
  open();
  go();
  Vec2 rest = centre("Canvas3D0/handl");
  press(1, rest + Vec2{-100, 0});
  EXPECT_NEAR(wheel(0).transform().local_position().x, 300 - 30, 1e-3);
  EXPECT_NEAR(wheel(0).degree, 0, 1e-3);
  release(1, rest);
}

TEST_F(Kart, TheTutorialsMatchPointsGateTheSteering) {
  for (int stage : {20, 21}) {
    open();
    variable::MatchPoint = stage;
    Vec2 rest = centre("Canvas3D0/handl");
    press(1, rest);
    move(1, rest + Vec2{0, 100});
    EXPECT_NEAR(kart(0).local_euler_angles().y, stage == 20 ? 270 : 180, 1e-3) << stage;
    release(1, rest);
  }
}

TEST_F(Kart, APressOnTheUpperHalfLacksTheDragsCorrection) {
  open();
  variable::MatchPoint = 2;
  go();
  Vec2 rest = centre("Canvas3D1/handl");
  press(2, rest);
  // Screen minus half the half-canvas: 480 too high on the upper half.
  EXPECT_NEAR(wheel(1).TochPosition.y, -300 + 960 + 300 + 300, 1e-3);
  EXPECT_NEAR(wheel(1).transform().local_position().y, 300 + 30, 1e-3);
  move(2, rest + Vec2{0, -100});  // down the screen, which player 2's camera shows as world +z
  EXPECT_NEAR(wheel(1).TochPosition.y, 200, 1e-3);
  EXPECT_NEAR(kart(1).local_euler_angles().y, 180, 1e-3);
  EXPECT_EQ(force(1), (Vec3{0, 0, -210}));
  release(2, rest);
}

TEST_F(Kart, TheDragFollowsTheRoadTheCornersAndTheDriver) {
  for (bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "computer" : "player");
    load("cart3Dver1.0", computer);
    int k = computer ? 1 : 0;
    place(k, {34, -2.7f, -64});  // on the start straight
    EXPECT_FLOAT_EQ(body(k).drag(), computer ? 1.0f : 0.6f);
    place(k, {48, -2.7f, -63.76f});  // the corner at the end of it
    EXPECT_TRUE(component<car3Dcol>(k ? "raceCarGreen1" : "raceCarGreen").cornorCol);
    EXPECT_FLOAT_EQ(body(k).drag(), computer ? 1.3f : 1.5f);
    place(k, {45, -2.7f, -55});  // on the grass, out of every trigger
    EXPECT_FLOAT_EQ(body(k).drag(), computer ? 1.3f : 1.5f);
    EXPECT_FALSE(component<car3Dcol>(k ? "raceCarGreen1" : "raceCarGreen").cornorCol);
  }
}

TEST_F(Kart, TwoWheelContactsATenthApartGiveOnePushThatEndsWithTheFirst) {
  open();
  auto& left = component<wheelCol>("raceCarGreen/wheelFrontLeft");
  auto& right = component<wheelCol>("raceCarGreen1/wheelBackRight");
  component<ConstantForce>("raceCarGreen").relative_force = {0, 0, -210};
  left.on_collision_enter({});
  right.on_collision_enter({});
  EXPECT_EQ(force(0), (Vec3{-200, 0, -210}));  // the kart's left wheel pushes it right
  EXPECT_EQ(force(1).x, 200);
  seconds(0.1);
  left.on_collision_enter({});
  seconds(0.09);
  EXPECT_EQ(force(0).x, -200);
  seconds(0.03);
  EXPECT_EQ(force(0), (Vec3{0, 0, -210}));
  EXPECT_FALSE(left.routine_running("force"));
  EXPECT_EQ(force(1).x, 0);
}

TEST_F(Kart, TheEngineSoundsPitchFollowsTheSpeedAndIsSilentStanding) {
  open();
  auto& engine_sound = component<AudioSource>("raceCarGreen");
  frames(10);
  EXPECT_TRUE(engine_sound.is_playing());
  EXPECT_EQ(engine_sound.pitch, 0);
  for (int frame = 0; frame < 20; ++frame) {
    body(0).set_velocity({-4, 0, 0});
    frames(1);
  }
  // At most a step's drag off the speed set.
  EXPECT_NEAR(engine_sound.pitch, 4 * 0.08f, 0.005f);
}

TEST_F(Kart, ThePauseBlindsTheWheelsAndStopsTheEnginesUntilItEnds) {
  for (bool computer : {false, true}) {
    SCOPED_TRACE(computer ? "one player" : "two players");
    load("cart3Dver1.0", computer);
    frames(40);
    go();
    auto& image0 = component<Image>("Canvas3D0/handl");
    auto& image1 = component<Image>("Canvas3D1/handl");
    auto& sound0 = component<AudioSource>("raceCarGreen");
    auto& sound1 = component<AudioSource>("raceCarGreen1");
    ASSERT_TRUE(sound0.is_playing() && sound1.is_playing());
    EXPECT_EQ(image1.raycast_target, !computer);
    tap("PauseButton");
    EXPECT_FALSE(image0.raycast_target);
    EXPECT_FALSE(image1.raycast_target);
    EXPECT_FALSE(sound0.is_playing() || sound1.is_playing());
    seconds(2);
    EXPECT_FALSE(sound0.is_playing());  // the engine loop does not restart it while paused
    tap("return Game");
    EXPECT_TRUE(image0.raycast_target);
    EXPECT_EQ(image1.raycast_target, !computer);  // the computer's wheel stays out of play
    EXPECT_TRUE(sound0.is_playing() && sound1.is_playing());
    // The wheel takes a fresh press again.
    Vec2 rest = centre("Canvas3D0/handl");
    press(1, rest);
    EXPECT_EQ(force(0).z, -210);
    release(1, rest);
  }
}

}  // namespace
}  // namespace games::racing::testing
