// The kart race's rules: laps over ordered checkpoints, the result, the
// catch-up forces, the settings a race accepts, the course chain, the
// computer's waypoints, the kart's drag and pitch, and the follow cameras.

#include "games/racing/rules.hpp"

#include <gtest/gtest.h>

#include <string>

namespace games::racing {
namespace {

// The order of the keys is the order in which the checkpoints fall due.
const std::vector<char16_t> kKeys{u'a', u'b', u'c'};

// Starts from no progress and feeds the keys one at a time, so the result holds just the keys that
// were accepted.
std::u16string pass_all(std::initializer_list<char16_t> keys) {
  std::u16string progress;
  for (char16_t k : keys) pass_checkpoint(progress, kKeys, k);
  return progress;
}

TEST(KartLaps, OnlyTheNextKeyDueCounts) {
  struct Case {
    std::initializer_list<char16_t> passed;
    std::u16string progress;
    bool lap;
  };
  // In the second case b is refused while a is due, a is taken, c is refused while b is due, then
  // b and c complete the lap.
  const Case cases[] = {
      {{u'a', u'b', u'c'}, u"abc", true},
      {{u'b', u'a', u'c', u'b', u'c'}, u"abc", true},  // out of order passes keep the progress
      {{u'a', u'a', u'b'}, u"ab", false},              // passed again
      {{u'a', u'c'}, u"a", false},                     // one skipped
      {{u'c', u'b'}, u"", false},
      {{u'a', u'b', u'c', u'a'}, u"abc", true},        // a full lap takes no more
      {{u'x'}, u"", false},
  };
  for (const Case& c : cases) {
    std::u16string progress = pass_all(c.passed);
    EXPECT_EQ(progress, c.progress);
    EXPECT_EQ(completes_lap(progress, kKeys), c.lap);
  }
}

// No key can be due, so progress stays empty and equals the empty list. Progress left from other
// keys does not match it, so the last check is false.
TEST(KartLaps, AnEmptyKeyListMakesEveryCrossingALap) {
  std::u16string progress;
  pass_checkpoint(progress, {}, u'a');
  EXPECT_EQ(progress, u"");
  EXPECT_TRUE(completes_lap(progress, {}));
  EXPECT_FALSE(completes_lap(u"a", {}));
}

TEST(KartResult, TheKartThatCompletedTheLapAgainstTheOthersCount) {
  struct Case {
    bool second;
    int laps0, laps1;
    std::string player1, player2;
  };
  // The flag names the kart that has just completed a lap. It wins only with strictly more laps
  // than the other: at 2-2 the first kart loses if it completed the lap, and wins if the second
  // did.
  const Case cases[] = {
      {false, 2, 1, "WIN", "LOSE"}, {false, 2, 2, "LOSE", "WIN"}, {false, 2, 3, "LOSE", "WIN"},
      {true, 1, 2, "LOSE", "WIN"},  {true, 2, 2, "WIN", "LOSE"},  {true, 3, 2, "WIN", "LOSE"},
  };
  for (const Case& c : cases) {
    RaceResult r = race_result(c.second, c.laps0, c.laps1);
    EXPECT_EQ(r.player1, c.player1) << c.second << " " << c.laps0 << "-" << c.laps1;
    EXPECT_EQ(r.player2, c.player2) << c.second << " " << c.laps0 << "-" << c.laps1;
  }
}

TEST(KartCatchUp, TheTrailingPlayerIsPushedHarder) {
  struct Case {
    Standing s;
    float speed1, speed2;
  };
  // A standing holds both lap counts, then both progress counts. Laps decide first and progress
  // only breaks a tie, so in the first case player 2 trails despite 3 checkpoints to 0. Speed1 is
  // player 2's force, and the more negative value is the harder push.
  const Case cases[] = {
      {{1, 0, 0, 3}, -222, -208}, {{0, 1, 3, 0}, -208, -222}, {{1, 1, 2, 1}, -222, -208},
      {{1, 1, 1, 2}, -208, -222}, {{1, 1, 2, 2}, -210, -210}, {{0, 0, 0, 0}, -210, -210},
  };
  for (const Case& c : cases) {
    PlayerForces f = player_forces(c.s);
    EXPECT_EQ(f.Speed1, c.speed1);
    EXPECT_EQ(f.Speed2, c.speed2);
  }
}

TEST(KartCatchUp, TheComputersForceByLapAndProgress) {
  // The counter is passed by reference and carries over between frames. A difference in laps gives
  // a fixed force and leaves it alone, as does leading within the lap, where there is no new force
  // at all.
  float cnt = 10;
  EXPECT_EQ(computer_force({1, 0, 0, 4}, cnt), -370.0f);  // a lap behind
  EXPECT_EQ(computer_force({0, 1, 4, 0}, cnt), -305.5f);  // a lap ahead
  EXPECT_EQ(cnt, 10);
  EXPECT_EQ(computer_force({1, 1, 1, 2}, cnt), std::nullopt);  // ahead in the lap: unchanged
  EXPECT_EQ(cnt, 10);
}

TEST(KartCatchUp, TrailingInTheLapGrowsWithoutBoundAndLevelDecays) {
  float cnt = 0;
  for (int frame = 1; frame <= 1000; ++frame) {
    // Each trailing frame adds 1.5 to the counter before the force is taken from it: -376.5 after
    // one frame, -1875 after a thousand.
    auto force = computer_force({0, 0, 3, 1}, cnt);
    ASSERT_TRUE(force);
    ASSERT_FLOAT_EQ(*force, -375 - 1.5f * frame);
  }
  EXPECT_FLOAT_EQ(cnt, 1500);
  EXPECT_FLOAT_EQ(*computer_force({0, 0, 2, 2}, cnt), -306.5f - 1499.5f);
  // A level frame takes off 0.5 first: 0.25 becomes -0.25, and subtracting that from -306.5 gives
  // -306.25. The next call finds the counter below zero and resets it to 0.
  cnt = 0.25f;
  EXPECT_FLOAT_EQ(*computer_force({0, 0, 2, 2}, cnt), -306.5f + 0.25f);  // below zero after one step
  EXPECT_FLOAT_EQ(*computer_force({0, 0, 2, 2}, cnt), -306.5f);
  EXPECT_EQ(cnt, 0);
}

TEST(KartSettings, ARaceRunsToTwoOrThreeLapsOnCourseOneOrTwo) {
  // Anything but 2 or 3 falls back to 2 laps, including the 20 and 21 that other modes store in
  // the same variable.
  const std::pair<int, int> laps[] = {{2, 2}, {3, 3}, {20, 2}, {21, 2}, {0, 2}, {1, 2}, {4, 2}, {-3, 2}};
  for (auto [given, raced] : laps) EXPECT_EQ(race_laps(given), raced) << given;
  const std::pair<int, int> courses[] = {{1, 1}, {2, 2}, {0, 1}, {3, 1}, {-1, 1}};
  for (auto [given, raced] : courses) EXPECT_EQ(race_course(given), raced) << given;
}

TEST(KartChain, TheNextRaceByTheRunningScene) {
  struct Case {
    const char* running;
    int course;
    const char* next;  // null: none
  };
  // The course number matters only in the opening scene, where the chain forks. Later scenes carry
  // the chain in their own names, so course 7 still leads from cart3DEasy2 to cart3DEasy3.
  const Case cases[] = {
      {"cart3Dver1.0", 1, "cart3DEasy2"}, {"cart3Dver1.0", 2, "cart3Dpart2"}, {"cart3Dver1.0", 0, nullptr},
      {"cart3Dver1.0", 3, nullptr},       {"cart3DEasy2", 7, "cart3DEasy3"},  {"cart3Dpart2", 1, "cart3Dpart3"},
      {"cart3DEasy3", 1, nullptr},        {"cart3Dpart3", 2, nullptr},        {"cart3D", 1, nullptr},
      {"mainMenu", 1, nullptr},
  };
  for (const Case& c : cases) {
    auto next = next_race(c.running, c.course);
    if (c.next) {
      ASSERT_TRUE(next) << c.running;
      EXPECT_EQ(*next, c.next);
    } else {
      EXPECT_FALSE(next) << c.running << " " << c.course;
    }
  }
}

TEST(KartWaypoints, OneToThirtyTwoThenBackToOne) {
  int cnt = 0;
  std::vector<int> visited;
  // Thirty-four steps go two past the wrap. The list of 40 is longer than the route, so it is the
  // limit of 32 that turns the count back.
  for (int i = 0; i < 34; ++i) {
    auto step = next_waypoint(cnt, 40);
    ASSERT_TRUE(step);
    visited.push_back(step->target);
    cnt = step->cnt;
  }
  EXPECT_EQ(visited.front(), 1);
  EXPECT_EQ(visited[31], 32);
  EXPECT_EQ(visited[32], 1);
  EXPECT_EQ(visited[33], 2);
  for (int target : visited) EXPECT_LT(target, 33);
}

// Index 0 is never a target: four entries give 1, 2, 3 and then 1 again, and a list of one has
// nothing to aim at.
TEST(KartWaypoints, AShortListWrapsByItsLengthAndAnEmptyOneHasNoTarget) {
  int cnt = 0;
  std::vector<int> visited;
  for (int i = 0; i < 6; ++i) {
    auto step = next_waypoint(cnt, 4);
    ASSERT_TRUE(step);
    visited.push_back(step->target);
    cnt = step->cnt;
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_FALSE(next_waypoint(0, 1));
  EXPECT_FALSE(next_waypoint(0, 0));
  // A count past the list's end starts again at 1.
  EXPECT_EQ(next_waypoint(40, 4)->target, 1);
}

TEST(KartBody, DragByPlaceAndDriverAndPitchBySpeed) {
  EXPECT_FLOAT_EQ(kart_drag_inside(false, false), 0.6f);
  EXPECT_FLOAT_EQ(kart_drag_inside(true, false), 1.5f);
  EXPECT_FLOAT_EQ(kart_drag_inside(false, true), 1.0f);
  EXPECT_FLOAT_EQ(kart_drag_inside(true, true), 1.3f);
  // Leaving a trigger gives the same drag as a corner does: 1.5 for a player, 1.3 for the
  // computer.
  EXPECT_FLOAT_EQ(kart_drag_after_leaving(false), 1.5f);
  EXPECT_FLOAT_EQ(kart_drag_after_leaving(true), 1.3f);
  EXPECT_EQ(engine_pitch({0, 0, 0}), 0);
  // The pitch uses the sum of the absolute x and z speeds, 3 + 4 = 7, not the length of the
  // vector, which would be 5.
  EXPECT_FLOAT_EQ(engine_pitch({-3, 50, 4}), 7 * 0.08f);  // height does not count
}

TEST(KartWheel, TheAngleFromTheTouchTowardTheRestPosition) {
  EXPECT_FLOAT_EQ(wheel_degree({0, 0}, {-10, 0}), 0);
  EXPECT_FLOAT_EQ(wheel_degree({0, 0}, {0, -10}), 90);
  // The first argument is the rest position and the second the touch. Rest less touch is (-100,
  // 0), which points left, hence 180.
  EXPECT_NEAR(wheel_degree({300, -300}, {400, -300}), 180, 1e-4);
  EXPECT_FLOAT_EQ(wheel_degree({0, 0}, {0, 10}), -90);
}

// Frames of a kart camera's offsets at a fixed heading.
struct Offsets {
  // Kept between calls to run, so a test can continue from where the last swing ended or start
  // from chosen offsets.
  float X = 0, Y = 0;
  Offsets& run(float heading, int frames, const FollowTuning& t = kKartFollow) {
    for (int i = 0; i < frames; ++i) step_follow_offset(heading, X, Y, t);
    return *this;
  }
};

TEST(FollowCamera, EachBandSwingsTheOffsetToItsTarget) {
  Offsets a;
  // A step is 0.03, so 66 frames reach 1.98 and one more passes the target of 2, after which the
  // offset holds.
  a.run(0, 66);
  EXPECT_LT(a.Y, 2);
  a.run(0, 1);
  EXPECT_NEAR(a.Y, 2.01f, 1e-4);  // 67 frames: the first value at or above 2
  a.run(0, 100);
  EXPECT_NEAR(a.Y, 2.01f, 1e-4);
  EXPECT_NEAR(a.X, 0.03f, 1e-6);  // X toward 0 settles within a step of it

  struct Case {
    float heading;
    float X, Y;
  };
  // The first value past each target, with the float sum's drift.
  const Case cases[] = {{90, 2.01f, 0}, {180, 0.03f, -2.01f}, {270, -3.03f, 0}, {350, 0.03f, 2.01f}, {10, 0.03f, 2.01f}};
  // 300 frames outlast the longest swing, the 101 steps to -3.03. Headings 350 and 10 share one
  // band across the wrap at 360, and the left offset goes further than the right one.
  for (const Case& c : cases) {
    Offsets o;
    o.run(c.heading, 300);
    EXPECT_NEAR(o.X, c.X, 1e-3) << c.heading;
    EXPECT_NEAR(o.Y, c.Y, 1e-3) << c.heading;
  }
}

// The bands exclude their edges, so a heading exactly on one belongs to neither neighbour and both
// offsets keep their values to the bit.
TEST(FollowCamera, ExactlyOnABandEdgeNothingMoves) {
  for (float edge : {45.0f, 135.0f, 225.0f, 315.0f}) {
    Offsets o{1.2f, -0.7f};
    o.run(edge, 10);
    EXPECT_EQ(o.X, 1.2f) << edge;
    EXPECT_EQ(o.Y, -0.7f) << edge;
  }
}

TEST(FollowCamera, TowardZeroFromJustAboveAppliesBothSteps) {
  // The step down takes 0.02 to -0.01, and the step up in the same frame then brings it back to
  // 0.02.
  Offsets o{0.02f, 0};
  o.run(0, 1);
  EXPECT_NEAR(o.X, 0.02f, 1e-6);
  Offsets y{0, 0};
  y.run(90, 1);
  EXPECT_NEAR(y.Y, 0, 1e-6);
}

TEST(FollowCamera, TheTopDownTwinStepsFinerToSmallerTargets) {
  Offsets o;
  o.run(0, 1000, kTopDownFollow);
  // The step here is 0.005, so the tolerance allows one step past the target and a little
  // rounding.
  EXPECT_NEAR(o.Y, 0.25f, 0.006f);
  EXPECT_NEAR(o.X, 0.01f, 1e-4);  // within a step of the threshold, as the kart's
  Offsets d;
  d.run(270, 1000, kTopDownFollow);
  EXPECT_NEAR(d.X, -0.25f, 0.006f);
  Offsets first;
  first.run(90, 1, kTopDownFollow);
  EXPECT_NEAR(first.X, 0.005f, 1e-7);
}

}  // namespace
}  // namespace games::racing
