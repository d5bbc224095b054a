// The top-down race's rules: the stick's push, held to six units and cut in
// a slow zone, turned round on the upper half; the car's heading; and the
// variant stick's thrust ramp after a fast movement.

#include "games/racing/top_down_rules.hpp"

#include <gtest/gtest.h>

namespace games::racing {
namespace {

using platform::Vec2;

TEST(TopDownPush, HeldToSixUnitsAndTurnedRoundOnTheUpperHalf) {
  struct Case {
    Vec2 stick;
    float speed_down;
    bool upper;
    Vec2 push;
  };
  const Case cases[] = {
      {{3, 4}, 0, false, {105, 140}},         // within reach: the stick as it is, times 35
      {{60, 80}, 0, false, {126, 168}},       // far: held to length 6
      {{600, 800}, 0, false, {126, 168}},     // no stronger further out
      {{60, 80}, 10, false, {90, 120}},       // in a slow zone: times 25
      {{60, 80}, 0, true, {-126, -168}},      // upper half: the other way
      {{60, 80}, 10, true, {-90, -120}},
      {{0, 0}, 0, false, {0, 0}},
  };
  for (const Case& c : cases) {
    Vec2 push = stick_push(c.stick, c.speed_down, c.upper);
    EXPECT_NEAR(push.x, c.push.x, 1e-3) << c.stick.x << "," << c.stick.y;
    EXPECT_NEAR(push.y, c.push.y, 1e-3) << c.stick.x << "," << c.stick.y;
  }
}

TEST(TopDownPush, TheCarFacesThePushOnBothHalves) {
  EXPECT_EQ(car_heading(180, false), 270);  // finger to the right: nose toward +x
  EXPECT_EQ(car_heading(180, true), 450);   // the same finger on the upper half: toward -x
  EXPECT_EQ(car_heading(-90, false), 0);
}

TEST(ThrustRamp, FollowsTheFramesAfterAFastMovement) {
  struct Row {
    int from, to;
    float thrust, drag;
  };
  // Counting the frame of the movement as frame 1.
  const Row rows[] = {{1, 9, 30, 0},    {10, 10, 50, 0},  {11, 19, 50, 2},  {20, 20, 100, 2},
                      {21, 29, 100, 1}, {30, 39, 150, 1}, {40, 60, 150, 2.5f}};
  uint8_t cnt = 0;
  float drag = 7;  // whatever it was before
  int frame = 0;
  for (const Row& row : rows) {
    for (; frame < row.to; ++frame) {
      RampFrame f = thrust_ramp_step(cnt, frame == 0, true);
      if (f.drag) drag = *f.drag;
      EXPECT_EQ(f.thrust, row.thrust) << "frame " << frame + 1;
      EXPECT_EQ(drag, row.drag) << "frame " << frame + 1;
    }
  }
  EXPECT_EQ(cnt, 0);
}

TEST(ThrustRamp, KeptMovingHoldsFrameOneAndALooseStickHasNoThrust) {
  uint8_t cnt = 0;
  for (int i = 0; i < 50; ++i) {
    RampFrame f = thrust_ramp_step(cnt, true, true);
    EXPECT_EQ(f.thrust, 30);
    EXPECT_EQ(f.drag, 0.0f);
  }
  // Released: the ramp runs on without thrust, and a press later finds it where it got to.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(thrust_ramp_step(cnt, false, false).thrust, 0);
  EXPECT_EQ(thrust_ramp_step(cnt, false, true).thrust, 50);
  // Settled: drag 2.5 every frame.
  cnt = 0;
  EXPECT_EQ(thrust_ramp_step(cnt, false, true).drag, 2.5f);
  EXPECT_EQ(cnt, 0);
}

}  // namespace
}  // namespace games::racing
