// Pitch and swing in the scene "Baseball" at the engine's 0.02 s step: the
// bat meets the ball in each of its five angle bands and, square on, in each
// window of the pitch clock, with the velocity the rules give, and the play
// is judged as the ball then flies.

#include <gtest/gtest.h>

#include "games/baseball/baseball_fixture.hpp"
#include "games/baseball/rules.hpp"
#include "shell/variable.hpp"

namespace games::baseball::testing {
namespace {

class BatPhysics : public BaseballTest {};

struct Case {
  int type, delay;
  float band;  // the pivot's angle at the contact, within a degree
  int s;       // steps of the pitch clock past the type's base (square on only)
  platform::Vec3 low, high;  // the batted velocity's bounds
};

TEST_F(BatPhysics, EachBandAndTimingWindowGivesItsVelocity) {
  const Case cases[] = {
      {1, 28, 140, 0, {-60, 50, -35}, {-50, 60, -30}},
      {1, 30, 160, 0, {-60, 50, -35}, {-50, 80, -25}},
      {0, 40, 200, 0, {-60, 50, 25}, {-50, 80, 35}},
      {0, 51, 220, 0, {-60, 50, 30}, {-50, 60, 35}},
      {1, 43, 180, 0, {-120, 50, -40}, {-120, 50, -35}},
      {1, 44, 180, 1, {-120, 50, -35}, {-120, 50, -20}},
      {1, 45, 180, 2, {-110, 85, -20}, {-110, 85, 20}},
      {1, 46, 180, 3, {-120, 50, 20}, {-120, 50, 35}},
      {1, 48, 180, 4, {-120, 50, -40}, {-120, 50, -35}},  // straight pitches repeat s = 0
      {0, 34, 180, 0, {-120, 50, -40}, {-120, 50, -35}},
      {0, 37, 180, 2, {-110, 85, -20}, {-110, 85, 20}},
      {0, 39, 180, 4, {-120, 50, -40}, {-120, 50, -35}},
      {2, 45, 180, 0, {-120, 50, -40}, {-120, 50, -35}},
      {2, 46, 180, 1, {-120, 50, 0}, {-120, 50, 30}},
      {2, 48, 180, 2, {-110, 85, 10}, {-110, 85, 20}},
      {2, 49, 180, 3, {-120, 50, 20}, {-120, 50, 35}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << k.type << " swing after " << k.delay << " frames");
    load("Baseball");
    auto contact = pitch_and_swing(k.type, k.delay);
    ASSERT_TRUE(contact);
    EXPECT_NEAR(contact->angle, k.band, 1.0f);
    if (k.band == 180) {
      EXPECT_EQ(contact->timing - timing_base(k.type), k.s);
    }
    platform::Vec3 v = contact->velocity;
    EXPECT_GE(v.x, k.low.x); EXPECT_LE(v.x, k.high.x);
    EXPECT_GE(v.y, k.low.y); EXPECT_LE(v.y, k.high.y);
    EXPECT_GE(v.z, k.low.z); EXPECT_LE(v.z, k.high.z);
  }
}

TEST_F(BatPhysics, MissesLeaveThePitchToTheStrikeZone) {
  struct Miss {
    int type, delay, swing_side;
  } misses[] = {
      {0, 31, 0},  // square on but three steps early on the clock: a miss
      {1, 45, 2},  // a well-timed swing to the other side never touches the ball
      {0, 70, 0},  // far too late
  };
  for (const Miss& m : misses) {
    SCOPED_TRACE(::testing::Message() << "type " << m.type << " delay " << m.delay);
    load("Baseball");
    auto contact = pitch_and_swing(m.type, m.delay, m.swing_side);
    if (contact) {
      EXPECT_GT(contact->velocity.x, 0);
    }
    EXPECT_EQ(verdict(), "STRIKE");
    EXPECT_EQ(shell::variable::GamePoint[item::strikes], 1);
  }
}

TEST_F(BatPhysics, AHighSquareOnHitClearsTheFenceAndALateOneGoesFoul) {
  load("Baseball");
  pitch_and_swing(1, 45);  // s = 2: the high ball
  EXPECT_EQ(verdict(), "HOMERUN");
  EXPECT_EQ(shell::variable::GamePoint[item::points_while_play1_pitches], 3);
  load("Baseball");
  pitch_and_swing(0, 51);  // caught deep at 220 degrees
  EXPECT_EQ(verdict(), "FOUL");
}

}  // namespace
}  // namespace games::baseball::testing
