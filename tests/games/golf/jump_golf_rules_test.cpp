// Jump golf's rules: the practice lines by language and mode, the pad's
// vectors and jump speeds, where a ball goes back to, the cup's count, the
// match check and the best-time rule.

#include "games/golf/jump_golf_rules.hpp"

#include <gtest/gtest.h>

namespace games::golf::jump {
namespace {

using platform::Vec2;

// Each component is compared on its own within 1e-4, because the scaled vectors come from float
// arithmetic and need not match to the last bit.
void expect_near(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST(JumpGolfRules, PracticeLinesFillFiveEntriesForOnePlayerSixForTwoAndNoneForAnUnknownLanguage) {
  const auto two = practice_lines(0, false);
  EXPECT_EQ(two[0], "Use the virtual pad to control the ball.");
  EXPECT_EQ(two[5], "The first player to put all three balls in the cup is the winner.");
  // Entries past the last used line must be empty strings: from index 6 for two players, from
  // index 5 for one.
  for (size_t i = 6; i < two.size(); ++i) EXPECT_EQ(two[i], "") << i;
  const auto one = practice_lines(1, true);
  EXPECT_EQ(one[1], "方向を決めてパッドから\n指を離すとジャンプします");
  EXPECT_EQ(one[4], "ハイジャンプを使って高い所にいってみましょう");
  EXPECT_EQ(one[5], "");
  EXPECT_EQ(practice_lines(5, false)[3], "높은 점프될 것입니다");
  // The unknown 4 lies between the known languages 1 and 5, so a range check alone would not
  // reject it.
  for (int language : {4, 6, -1})
    for (const std::string& line : practice_lines(language, false)) EXPECT_EQ(line, "") << language;
}

TEST(JumpGolfRules, PadTwoRollsAndJumpsTheOppositeWayOfPadOneAndAPullsLengthPicksTheJump) {
  const Vec2 up{0, -100};  // the knob pushed up: rest minus knob
  expect_near(rolling_vector(true, up), {30, 0});
  expect_near(rolling_vector(false, up), {-30, 0});
  expect_near(jump_vector(true, up), {40, 0});
  expect_near(jump_vector(false, up), {-40, 0});
  // A sideways pull completes the mapping. For pad one the result is (-y, x) times 0.3 for rolling
  // and 0.4 for jumping, so (-50, 0) gives (0, -15) and (0, -20).
  expect_near(rolling_vector(true, {-50, 0}), {0, -15});
  expect_near(jump_vector(true, {-50, 0}), {0, -20});
  struct Case {
    bool window;
    float pull;
    float up;
  };
  // With the window flag set the speed is 110 whatever the pull. Without it the limit of 50
  // belongs to the long pulls: 49.9 gives 70 and 50 gives 85.
  const Case cases[] = {{true, 30, 110}, {true, 100, 110}, {false, 49.9f, 70}, {false, 50, 85}, {false, 100, 85}};
  for (const Case& c : cases) EXPECT_EQ(upward_speed(c.window, c.pull, 50), c.up) << c.window << " " << c.pull;
}

TEST(JumpGolfRules, ABallThatWentOutGoesBackToThePracticeStartOrItsMatchStartAndNowhereOnceFinished) {
  struct Case {
    uint8_t phase;
    int slot;
    std::optional<int> point;
  };
  const Case cases[] = {
      {phase::practice_roll, 0, kPracticeStart},  // in the first practice stage too
      {phase::practice_jump, 0, kPracticeStart},
      {phase::practice_goal, 4, kPracticeStart},
      {phase::match, kTwoPlayerStart, kTwoPlayerStart},
      {phase::match, kOnePlayerStart, kOnePlayerStart},
      {phase::match, kFinished, std::nullopt},
      {phase::match, -1, std::nullopt},
      {phase::menu, 0, std::nullopt},
      {phase::idle, 0, std::nullopt},
      {phase::player1_finished, 0, std::nullopt},
  };
  // The practice phases ignore the slot, so slot 4 still leads to the practice start. In a match
  // the slot itself is the point, unless it is finished or negative.
  for (const Case& c : cases) EXPECT_EQ(return_point(c.phase, c.slot, 5), c.point) << int(c.phase) << " " << c.slot;
  EXPECT_EQ(return_point(phase::practice_roll, 0, 3), std::nullopt);  // a list too short for the practice start
}

TEST(JumpGolfRules, TheThirdBallHoledFinishesAndTheCountStartsAgain) {
  EXPECT_EQ(hole(0).holed, 1);
  EXPECT_FALSE(hole(0).finished);
  EXPECT_EQ(hole(1).holed, 2);
  EXPECT_FALSE(hole(1).finished);
  // The result that reports the finish also carries the reset count, so the third ball gives 0 and
  // not 3.
  EXPECT_EQ(hole(2).holed, 0);
  EXPECT_TRUE(hole(2).finished);
}

TEST(JumpGolfRules, TheMatchCheckEndsOnAFinishedSlotAndATieGoesToPlayerTwo) {
  struct Case {
    uint8_t phase;
    int start1, start2;
    uint8_t next;
  };
  // Outside the match phase a finished slot changes nothing and the phase comes back as it went
  // in.
  const Case cases[] = {
      {phase::match, 0, 0, phase::match},
      {phase::match, kFinished, 0, phase::player1_finished},
      {phase::match, 0, kFinished, phase::player2_finished},
      {phase::match, kFinished, kFinished, phase::player2_finished},
      {phase::practice_goal, kFinished, 0, phase::practice_goal},
  };
  for (const Case& c : cases)
    EXPECT_EQ(match_check(c.phase, c.start1, c.start2), c.next) << c.start1 << " " << c.start2;
}

TEST(JumpGolfRules, ARunIsTheBestWhenNoneIsStoredOrWhenItIsLower) {
  // With no stored time the second argument is ignored, so 99.5 counts as the best although it is
  // above 0.
  EXPECT_TRUE(replaces_best(false, 0, 99.5f));
  EXPECT_TRUE(replaces_best(true, 20, 19.9f));
  // The comparison is strict: a run that equals the stored time leaves it in place.
  EXPECT_FALSE(replaces_best(true, 20, 20));
  EXPECT_FALSE(replaces_best(true, 20, 20.1f));
}

}  // namespace
}  // namespace games::golf::jump
