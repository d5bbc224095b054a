// Pitch and swing in the scene "Baseball" at the engine's 0.02 s step: the
// bat meets the ball in each of its five angle bands and, square on, every
// pitch type in each window of the pitch clock, with the velocity the rules
// give, and the play is judged as the ball then flies.

#include <gtest/gtest.h>

#include "games/baseball/baseball_fixture.hpp"
#include "games/baseball/rules.hpp"
#include "shell/variable.hpp"

namespace games::baseball::testing {
namespace {

class BatPhysics : public BaseballTest {};

struct Bounds {
  platform::Vec3 low, high;  // the batted velocity's bounds
};

void expect_within(platform::Vec3 v, const Bounds& b) {
  EXPECT_GE(v.x, b.low.x); EXPECT_LE(v.x, b.high.x);
  EXPECT_GE(v.y, b.low.y); EXPECT_LE(v.y, b.high.y);
  EXPECT_GE(v.z, b.low.z); EXPECT_LE(v.z, b.high.z);
}

TEST_F(BatPhysics, EachAngleBandGivesItsVelocity) {
  struct Case {
    int type, delay;
    float band;  // the pivot's angle at the contact, within a degree
    Bounds velocity;
  } cases[] = {
      {1, 28, 140, {{-60, 50, -35}, {-50, 60, -30}}},
      {1, 33, 160, {{-60, 50, -35}, {-50, 80, -25}}},
      {0, 45, 200, {{-60, 50, 25}, {-50, 80, 35}}},
      {0, 54, 220, {{-60, 50, 30}, {-50, 60, 35}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << k.type << " swing after " << k.delay << " frames");
    load("Baseball");
    auto contact = pitch_and_swing(k.type, k.delay);
    ASSERT_TRUE(contact);
    EXPECT_NEAR(contact->angle, k.band, 1.0f);
    expect_within(contact->velocity, k.velocity);
  }
}

// Every pitch type, straight or breaking, can be met square on in each of the
// five windows of the pitch clock.
TEST_F(BatPhysics, EveryTypeReachesEverySquareOnWindow) {
  // Frames from the pitch to the swing that meet each type in windows 0 to 4.
  const int delays[6][5] = {
      {34, 36, 37, 38, 39}, {43, 44, 45, 46, 48}, {45, 46, 48, 49, 50},
      {34, 36, 37, 38, 39}, {43, 44, 45, 46, 48}, {45, 46, 48, 49, 50},
  };
  const Bounds straight[5] = {
      {{-120, 50, -40}, {-120, 50, -35}}, {{-120, 50, -35}, {-120, 50, -20}}, {{-110, 85, -20}, {-110, 85, 20}},
      {{-120, 50, 20}, {-120, 50, 35}},   {{-120, 50, -40}, {-120, 50, -35}},  // s = 4 repeats s = 0
  };
  const Bounds breaking[5] = {
      {{-120, 50, -40}, {-120, 50, -35}}, {{-120, 50, 0}, {-120, 50, 30}}, {{-110, 85, 10}, {-110, 85, 20}},
      {{-120, 50, 20}, {-120, 50, 35}},   {{-120, 50, 35}, {-120, 50, 40}},
  };
  for (int type = 0; type < 6; ++type)
    for (int s = 0; s < 5; ++s) {
      SCOPED_TRACE(::testing::Message() << "type " << type << " window " << s);
      load("Baseball");
      auto contact = pitch_and_swing(type, delays[type][s]);
      ASSERT_TRUE(contact);
      EXPECT_NEAR(contact->angle, 180, 1.0f);
      EXPECT_EQ(contact->timing - timing_base(type), s);
      bool breaks = type == 2 || type == 5;
      expect_within(contact->velocity, breaks ? breaking[s] : straight[s]);
    }
}

TEST_F(BatPhysics, MissesLeaveThePitchToTheStrikeZone) {
  struct Miss {
    int type, delay, swing_side;
  } misses[] = {
      {0, 33, 0},  // square on but a step early on the clock: a miss
      {1, 51, 0},  // square on but three steps late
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
  pitch_and_swing(0, 54);  // caught deep at 220 degrees
  EXPECT_EQ(verdict(), "FOUL");
}

}  // namespace
}  // namespace games::baseball::testing
