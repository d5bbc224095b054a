/*
 * Checks how a plan is drawn and how a board reads cells, kinds and swipes. The plan tests seed
 * Random with a fixed number, so each run sees the same draws, and they walk plan.cnt wave by wave
 * with the sizes from wave_sizes(). The board tests compare plain functions with fixed values.
 */
#include "games/reflexes/rules.hpp"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "platform/core/random.hpp"

namespace games::reflexes {
namespace {

TEST(ReflexPlan, WavesOfOneThreeOneAndFive) {
  // The sizes add up to 5 + 15 + 5 + 25 = 50, which must equal kPlanLength for the waves to cover
  // the plan exactly.
  const std::vector<int> expected = {1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 1, 1, 1, 1, 1, 5, 5, 5, 5, 5};
  EXPECT_EQ(wave_sizes(), expected);
  EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), 0), kPlanLength);
}

TEST(ReflexPlan, CellsAvoidTheCentreAndDifferWithinAGroup) {
  platform::Random random(11);
  for (int round = 0; round < 500; ++round) {
    Plan plan = draw_plan(random);
    int at = 0;
    for (int size : wave_sizes()) {
      std::set<int> cells;
      for (int i = at; i < at + size; ++i) {
        EXPECT_GE(plan.cnt[i], 1);
        EXPECT_LE(plan.cnt[i], 24);
        cells.insert(plan.cnt[i]);
      }
      // The set drops duplicates, so two equal cells leave it smaller than the wave; a wave of one
      // passes trivially.
      EXPECT_EQ(static_cast<int>(cells.size()), size) << "wave at " << at;
      at += size;
    }
  }
}

TEST(ReflexPlan, SinglesMayRepeatAndEveryCellIsReached) {
  platform::Random random(5);
  std::set<int> seen;
  bool repeated_single = false;
  for (int round = 0; round < 300; ++round) {
    Plan plan = draw_plan(random);
    for (int c : plan.cnt) seen.insert(c);
    // Cells 0 to 4 are the five opening waves of one, so neighbours here belong to different waves
    // and may be equal.
    for (int i = 1; i < 5; ++i) repeated_single |= plan.cnt[i] == plan.cnt[i - 1];
  }
  EXPECT_EQ(seen.size(), 24u);
  EXPECT_EQ(seen.count(0), 0u);
  EXPECT_TRUE(repeated_single);
}

TEST(ReflexPlan, EachKindEquallyLikely) {
  platform::Random random(2);
  std::array<int, kKindCount> counts{};
  constexpr int kPlans = 2000;
  for (int round = 0; round < kPlans; ++round)
    for (int kind : draw_plan(random).num) {
      // ASSERT leaves the test before a kind out of range could index counts.
      ASSERT_GE(kind, 0);
      ASSERT_LT(kind, kKindCount);
      ++counts[kind];
    }
  // 100000 draws: each kind near 1/6, well inside 2 % (about 8 standard deviations).
  const double expected = kPlans * kPlanLength / double(kKindCount);
  for (int kind = 0; kind < kKindCount; ++kind) EXPECT_NEAR(counts[kind], expected, expected * 0.02) << kind;
}

TEST(ReflexPlan, GroupAttemptRejectsAnyPairOfEqualCells) {
  // Five cells of 24 clash in about a third of the attempts: every accepted
  // group is distinct, and the others are refused.
  platform::Random random(9);
  int refused = 0;
  for (int i = 0; i < 200; ++i) {
    int cells[5];
    if (draw_group(random, cells, 5)) {
      std::set<int> s(cells, cells + 5);
      EXPECT_EQ(s.size(), 5u);
    } else {
      ++refused;
    }
  }
  EXPECT_GT(refused, 0);
}

TEST(ReflexBoard, CellGridAndMirror) {
  EXPECT_EQ(cell_position(0, false), (platform::Vec2{0, 0}));
  EXPECT_EQ(cell_position(1, false), (platform::Vec2{0, 180}));
  EXPECT_EQ(cell_position(4, false), (platform::Vec2{0, -360}));
  EXPECT_EQ(cell_position(7, false), (platform::Vec2{180, 360}));
  // The expected values run in columns of five: 23 = 4 * 5 + 3 takes x from step 4 (-360) and y
  // from step 3 (-180).
  EXPECT_EQ(cell_position(23, false), (platform::Vec2{-360, -180}));
  EXPECT_EQ(cell_position(7, true), (platform::Vec2{-180, -360}));
}

TEST(ReflexBoard, AnswersAndArrowsByKindAndBoard) {
  struct Case {
    int kind;
    bool board1;
    const char* answer;
    float angle;
  };
  // Kinds 0 and 1 trade answer and arrow between the boards, while a tap is the same on either; 6
  // lies just past the last kind.
  const Case cases[] = {
      {0, false, kLeft, 270}, {1, false, kRight, 90}, {0, true, kRight, 90}, {1, true, kLeft, 270},
      {2, false, kTap, 0},    {5, true, kTap, 0},     {6, false, "", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(expected_answer(c.kind, c.board1), c.answer) << c.kind << " " << c.board1;
    EXPECT_EQ(arrow_angle(c.kind, c.board1), c.angle) << c.kind << " " << c.board1;
  }
}

TEST(ReflexBoard, SwipeReadsOnlyPastSixteenPixels) {
  EXPECT_EQ(read_swipe(17), kRight);
  EXPECT_EQ(read_swipe(16), kTap);
  EXPECT_EQ(read_swipe(-16), kTap);
  EXPECT_EQ(read_swipe(-17), kLeft);
}

}  // namespace
}  // namespace games::reflexes
