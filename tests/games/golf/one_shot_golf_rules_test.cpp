// One-shot golf's rules: the explanation by language and time, the end of a
// course, the result captions, the aim dots and putts, and the courses' moves.

#include "games/golf/one_shot_golf_rules.hpp"

#include <gtest/gtest.h>

namespace games::golf::one_shot {
namespace {

using platform::Vec2;
using platform::Vec3;

// Compares axis by axis within 1e-4, because the expected vectors come from float arithmetic; a
// failure is reported here rather than at the caller's line.
void expect_near(Vec3 got, Vec3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(OneShotGolfRules, TheExplanationChangesEveryFiveSecondsAndIsEmptyForAnUnknownLanguage) {
  const auto en = explanation_texts(0);
  EXPECT_EQ(en[0], "");
  EXPECT_EQ(en[1], "tutorial");
  EXPECT_EQ(en[3], "You can hit the ball \n3 times per course");
  EXPECT_EQ(explanation_texts(3)[4], "将球放入杯中");
  for (const std::string& text : explanation_texts(4)) EXPECT_EQ(text, "");
  // A boundary belongs to the entry before it: 5 seconds still gives entry 1 and 5.01 gives entry
  // 2. Past 25 seconds the result is 0, whose text is the empty one.
  const std::pair<double, int> times[] = {{0, 1}, {5, 1}, {5.01, 2}, {10.01, 3}, {15.5, 4}, {20.01, 5}, {25, 5}, {25.01, 0}};
  for (auto [elapsed, entry] : times) EXPECT_EQ(explanation_entry(elapsed), entry) << elapsed;
}

TEST(OneShotGolfRules, ACourseEndsOnceBothHaveUsedThreeBallsOrMore) {
  EXPECT_FALSE(course_over(0, 0));
  EXPECT_FALSE(course_over(3, 2));
  EXPECT_FALSE(course_over(2, 3));
  EXPECT_TRUE(course_over(3, 3));
  EXPECT_TRUE(course_over(4, 3));  // a ball counted twice
}

TEST(OneShotGolfRules, FewerPointsLoseAndEqualPointsDrawOnBothPanels) {
  struct Case {
    int p1, p2;
    std::optional<std::string> caption1, caption2;
  };
  // An empty optional means the panel gets no caption, so at 2-1 only player 2's panel receives a
  // text.
  const Case cases[] = {{2, 1, std::nullopt, "LOSE"}, {0, 3, "LOSE", std::nullopt}, {2, 2, "DRAW", "DRAW"}, {0, 0, "DRAW", "DRAW"}};
  for (const Case& c : cases) {
    Captions got = result_captions(c.p1, c.p2);
    EXPECT_EQ(got.player1, c.caption1) << c.p1 << "-" << c.p2;
    EXPECT_EQ(got.player2, c.caption2) << c.p1 << "-" << c.p2;
  }
}

TEST(OneShotGolfRules, TheDotsLieAlongThePuttAtTheirReachesAndPlayerTwosPuttGoesTheOtherWay) {
  const Vec2 pulled_down{0, 40};  // rest minus the pointer: the knob pulled down
  expect_near(aim_dot(true, pulled_down, 0), {3, 0, 0});
  expect_near(aim_dot(true, pulled_down, 1), {5.5f, 0, 0});
  expect_near(aim_dot(true, pulled_down, 2), {8, 0, 0});
  expect_near(aim_dot(false, pulled_down, 2), {-8, 0, 0});
  // The pull has length 50 and the last dot's reach is 8, so the screen's y gives 40 / 50 * 8 =
  // 6.4 along x, and its x, with the sign turned, gives 30 / 50 * 8 = 4.8 along z.
  expect_near(aim_dot(true, {-30, 40}, 2), {6.4f, 0, 4.8f});
  expect_near(aim_dot(true, {0, 2}, 1), {2, 0, 0});  // shorter than its reach: where it is
  // Unlike the dots, the putt is not cut to a reach: each pixel counts 1.6 times the last
  // argument, so 40 gives 64 here, and at 0.5 the pull of (-10, 40) gives 32 and 8.
  expect_near(putt_velocity(true, pulled_down, 1), {64, 0, 0});
  expect_near(putt_velocity(false, pulled_down, 1), {-64, 0, 0});
  expect_near(putt_velocity(true, {-10, 40}, 0.5f), {32, 0, 8});
}

TEST(OneShotGolfRules, ACourseSinksNinetyAndTheNextRisesTheSameStepsBackwards) {
  float sunk = 0, risen = 0;
  for (int frame = 0; frame < kCourseMoveFrames; ++frame) {
    sunk += sink_step(frame);
    risen += rise_step(frame);
    EXPECT_EQ(rise_step(frame), sink_step(kCourseMoveFrames - 1 - frame));
  }
  // The two sums add the same steps in opposite order, so float rounding may differ and a
  // tolerance is needed, while single steps are compared exactly.
  EXPECT_NEAR(sunk, kHiddenDepth, 1e-3f);
  EXPECT_NEAR(risen, kHiddenDepth, 1e-3f);
  EXPECT_EQ(sink_step(0), 0.2f);
  EXPECT_EQ(sink_step(30), 0.5f);
  EXPECT_EQ(rise_step(0), 1);
}

}  // namespace
}  // namespace games::golf::one_shot
