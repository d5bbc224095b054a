// The top-down race as its scene builds it: the countdown, the sticks of both
// halves (a press alone does nothing, a drag turns and, from "Go" on,
// pushes), the slow zones, which let go of each car on its own, the pause,
// and the variant stick with its thrust ramp.

#include <gtest/gtest.h>

#include "games/racing/cart_collider.hpp"
#include "games/racing/cart_handl.hpp"
#include "games/racing/circit_collider.hpp"
#include "games/racing/handl.hpp"
#include "games/racing/kart_fixture.hpp"
#include "games/racing/race_sin.hpp"
#include "games/racing/top_down_names.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/physics2d/constant_force_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;

class TopDownRace : public KartTest {
 protected:
  // Game seconds since the scene loaded.
  void until(double t) {
    while (engine().time().time < t) frames(1);
  }
  void go() {
    load(kTopDownRace);
    until(6.1);
    ASSERT_TRUE(race_sin::raceStart);
  }
  Transform& car(const char* name) { return find(name).transform(); }
  Vec2 velocity(const char* name) { return component<Rigidbody2D>(name).velocity(); }
};

TEST_F(TopDownRace, TheCountdownShowsThreeTwoOneGoAndStartsTheRaceAtGo) {
  load(kTopDownRace);
  Text& lower = component<Text>("Canvas1/countText");
  Text& upper = component<Text>("Canvas2/countText");
  struct Step {
    double at;
    const char* text;
    bool started;
  };
  // A step every 1.5 s, on the first frame past it.
  const Step steps[] = {{1.45, "", false}, {1.6, "3", false}, {3.0, "3", false},  {3.1, "2", false},
                        {4.5, "2", false},  {4.6, "1", false}, {6.0, "1", false},  {6.1, "Go", true},
                        {7.5, "Go", true},  {7.65, "", true},  {12, "", true}};
  for (const Step& step : steps) {
    until(step.at);
    EXPECT_EQ(lower.text, step.text) << step.at;
    EXPECT_EQ(upper.text, step.text) << step.at;
    EXPECT_EQ(race_sin::raceStart, step.started) << step.at;
  }
  EXPECT_FALSE(component<race_sin>("Canvas1/countText").enabled());
}

TEST_F(TopDownRace, ADragTurnsAtOnceButPushesOnlyFromGoUntilTheFingerLifts) {
  load(kTopDownRace);
  const Vec3 grid = car(kCar1).position();
  const Vec2 rest = centre("handl");
  press(1, rest);
  move(1, rest + Vec2{0, 200});  // above the stick: toward +y
  EXPECT_NEAR(car(kCar1).local_euler_angles().z, 0, 1e-3);
  EXPECT_NEAR(find("handl").transform().local_euler_angles().z, 270, 1e-3);
  move(1, rest + Vec2{-200, 0});  // to the left: toward -x
  EXPECT_NEAR(car(kCar1).local_euler_angles().z, 90, 1e-3);
  frames(60);
  EXPECT_EQ(car(kCar1).position(), grid);
  release(1, rest + Vec2{-200, 0});

  until(6.1);
  press(1, rest + Vec2{-100, 0});
  frames(30);
  EXPECT_EQ(velocity(kCar1), Vec2{});
  move(1, rest + Vec2{-120, 0});
  frames(30);
  EXPECT_LT(velocity(kCar1).x, -1.4f);
  EXPECT_NEAR(velocity(kCar1).y, 0, 1e-4);
  release(1, rest + Vec2{-120, 0});
  frames(60);
  EXPECT_LT(velocity(kCar1).length(), 0.01f);
}

TEST_F(TopDownRace, TheUpperHalfsStickPushesTheOtherWayAndTurnsTheCarRound) {
  go();
  // The same finger movement on the screen for both players.
  const Vec2 lower = centre("handl"), upper = centre("Canvas2/handl");
  press(1, lower);
  press(2, upper);
  move(1, lower + Vec2{200, 0});
  move(2, upper + Vec2{200, 0});
  frames(30);
  EXPECT_NEAR(car(kCar1).local_euler_angles().z, 270, 1e-3);
  EXPECT_NEAR(car(kCar2).local_euler_angles().z, 90, 1e-3);
  EXPECT_GT(velocity(kCar1).x, 1.4f);
  EXPECT_LT(velocity(kCar2).x, -1.4f);
  // Player 2's push began a frame later.
  EXPECT_NEAR(velocity(kCar1).x, -velocity(kCar2).x, 0.02f);
}

TEST_F(TopDownRace, SticksHeldThroughTheCountdownPushBothCarsFromTheSameFrame) {
  load(kTopDownRace);
  until(4.6);  // "1"
  const Vec2 lower = centre("handl"), upper = centre("Canvas2/handl");
  press(1, lower);
  press(2, upper);
  // Both up the start straight: the upper half's stick points down the screen for that.
  move(1, lower + Vec2{0, 200});
  move(2, upper + Vec2{0, -200});
  const Vec3 grid1 = car(kCar1).position(), grid2 = car(kCar2).position();
  until(6.0);
  ASSERT_FALSE(race_sin::raceStart);
  // Car1's side of the straight runs into the sand a few frames later.
  for (int frame = 0; frame < 10; ++frame) {
    frames(1);
    float run1 = car(kCar1).position().y - grid1.y, run2 = car(kCar2).position().y - grid2.y;
    ASSERT_NEAR(run1, run2, 1e-5) << "frame " << frame << " after the last of the countdown";
  }
  EXPECT_GT(car(kCar1).position().y - grid1.y, 0.01f);
  EXPECT_NEAR(car(kCar1).position().x, car(kCar2).position().x, 1e-5);
  release(1, lower + Vec2{0, 200});
  release(2, upper + Vec2{0, -200});
}

TEST_F(TopDownRace, ACarLeavingASlowZoneFreesOnlyItsOwnStick) {
  load(kTopDownRace);
  handl& stick1 = component<handl>("Canvas1/handl");
  handl& stick2 = component<handl>("Canvas2/handl");
  const Vec3 zone = find("SlowZone1").transform().position();
  car(kCar1).set_position(zone + Vec3{-0.2f, 0, 0});
  car(kCar2).set_position(zone + Vec3{0.2f, 0, 0});
  frames(3);
  EXPECT_EQ(stick1.SpeedDown, 10);
  EXPECT_EQ(stick2.SpeedDown, 10);
  car(kCar1).set_position({-1.3f, -1.63f, 0});
  frames(3);
  EXPECT_EQ(stick1.SpeedDown, 0);
  EXPECT_EQ(stick2.SpeedDown, 10);
  car(kCar2).set_position({-1.3f, -2.07f, 0});
  frames(3);
  EXPECT_EQ(stick2.SpeedDown, 0);
}

TEST_F(TopDownRace, AStickHeldThroughAPauseLeavesNoPushForAfterIt) {
  go();
  const Vec2 rest = centre("handl");
  press(1, rest);
  move(1, rest + Vec2{-200, 0});
  frames(60);
  const float top_speed = velocity(kCar1).length();
  tap("PauseButton");
  ASSERT_TRUE(shell::variable::TIMESTOP);
  const Vec3 held = car(kCar1).position();
  frames(120);
  EXPECT_EQ(car(kCar1).position(), held);
  tap("return Game");
  ASSERT_FALSE(shell::variable::TIMESTOP);
  // The pause let go of the stick: the finger, now off it, pushes no more, and the car coasts.
  EXPECT_EQ(centre("handl"), rest);
  frames(5);
  EXPECT_LT(velocity(kCar1).length(), top_speed - 0.05f);
  release(1, rest + Vec2{-200, 0});
}

// The variant stick placed on player 1's half, driving car1 with a constant force.
class TopDownVariantStick : public TopDownRace {
 protected:
  void SetUp() override {
    load(kTopDownRace);
    Object& canvas = find(kCanvasLower);
    Image& knob = shell::ui_image(canvas, "cartStick", {-300, 0}, {120, 120}, Color::white());
    stick = &knob.object().add_component<cart_handl>();
    stick->canvs = &canvas;
    stick->car = &find(kCar1);
    thrust = &find(kCar1).add_component<ConstantForce2D>();
    body = &component<Rigidbody2D>(kCar1);
    frames(1);
    home = centre("cartStick");
  }
  cart_handl* stick = nullptr;
  ConstantForce2D* thrust = nullptr;
  Rigidbody2D* body = nullptr;
  Vec2 home;
};

TEST_F(TopDownVariantStick, ItRampsUpFromThePressWithoutWaitingForGo) {
  ASSERT_FALSE(race_sin::raceStart);
  // The press pulls the knob 30 toward the finger: a fast movement.
  press(1, home + Vec2{50, 0});
  EXPECT_NEAR(stick->transform().local_position().x - stick->StartPosition.x, 30, 1e-3);
  EXPECT_EQ(thrust->relative_force, (Vec2{0, 30}));
  EXPECT_EQ(body->drag(), 0);
  frames(9);  // frame 10
  EXPECT_EQ(thrust->relative_force, (Vec2{0, 50}));
  frames(30);  // frame 40
  EXPECT_EQ(thrust->relative_force, (Vec2{0, 150}));
  EXPECT_EQ(body->drag(), 2.5f);
  EXPECT_GT(velocity(kCar1).x, 0.1f);  // along the nose, toward +x

  // A drag moves the knob by less than 10: the car turns, the knob does not, the ramp holds.
  move(1, home + Vec2{100, 20});
  EXPECT_NEAR(car(kCar1).local_euler_angles().z, 270 + 11.31f, 1e-2);
  EXPECT_EQ(stick->transform().local_euler_angles().z, 0);
  EXPECT_EQ(thrust->relative_force, (Vec2{0, 150}));

  // The knob's return on release restarts the ramp, with no thrust.
  release(1, home + Vec2{100, 20});
  EXPECT_EQ(stick->transform().local_position(), stick->StartPosition);
  EXPECT_EQ(thrust->relative_force, (Vec2{}));
  EXPECT_EQ(stick->cnt, 39);
  EXPECT_EQ(body->drag(), 0);
}

TEST_F(TopDownVariantStick, ItsSlowZoneMarksOnlyCarOneAndSlowsNothing) {
  Object& zone = engine().scene().create("cartZone");
  zone.transform().set_position({0, -1.85f, 0});
  zone.transform().set_local_scale({0.6f, 0.9f, 1});
  zone.add_component<BoxCollider2D>().set_trigger(true);
  zone.add_component<cart_collider>().script1 = stick;
  car(kCar2).set_position({0, -1.85f, 0});
  frames(3);
  EXPECT_EQ(stick->SpeedDown, 0);
  car(kCar1).set_position({0, -1.85f, 0});
  car(kCar2).set_position({-1.3f, -2.07f, 0});
  frames(3);
  EXPECT_EQ(stick->SpeedDown, 10);
  press(1, home + Vec2{50, 0});
  frames(40);
  EXPECT_EQ(thrust->relative_force, (Vec2{0, 150}));
  car(kCar1).set_position({-1.3f, -1.63f, 0});
  frames(3);
  EXPECT_EQ(stick->SpeedDown, 0);
  release(1, home + Vec2{50, 0});
}

}  // namespace
}  // namespace games::racing::testing
