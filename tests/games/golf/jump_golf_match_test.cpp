// Jump golf's controller and course in the real scene: the practice steps'
// timers, a skip in the last of them, the one-player ball's gravity, counters
// shorter than their slots, the cup, a ball out in the first practice stage,
// the best-time rule at its edges and the tie.

#include <gtest/gtest.h>

#include <string>

#include "games/golf/golf_fixture.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::golf::testing {
namespace {

using namespace platform;
using namespace jump;
using shell::variable;

// Player 1's lane, as the scene lays it out.
constexpr Vec3 kPracticeStart{-500, 6.5f, 130};
constexpr Vec3 kMatchStart{-40, 6.5f, 130};
constexpr Vec3 kAboveCup{340, 50, 130};

TEST_F(JumpGolfTest, EachPracticeStepRunsItsOwnFiveSeconds) {
  load();
  choose();
  const double rolling = run_to(phase::practice_jump);
  const double jumping = run_to(phase::practice_goal);
  // Eleven checks, each half a second and a frame: the second stage does not
  // inherit the first one's timer.
  EXPECT_NEAR(jumping - rolling, 11 * (0.5 + 1.0 / 60), 0.05);
  EXPECT_EQ(find("Player1/Text").get_component<Text>()->text,
            "When you release your finger from the pad,\nit will jump towards the direction of travel.");
}

TEST_F(JumpGolfTest, OnePlayersBallFallsOntoThePracticeGroundBeforeThePractice) {
  load(true);
  EXPECT_FALSE(ball(1).use_gravity());
  choose();
  seconds(1);
  EXPECT_EQ(find("Player1/Text").get_component<Text>()->text, "JumpGolf");
  EXPECT_TRUE(ball(1).use_gravity());
}

TEST_F(JumpGolfTest, OnePlayerHidesEveryPartOfPlayerTwosPad) {
  load(true);
  choose();
  seconds(1);
  for (const char* part : {"pad2", "pad2/ring", "joystick2"})
    EXPECT_FALSE(find(part).active_in_hierarchy()) << part;
  for (const char* part : {"pad1/ring", "joystick1"}) EXPECT_TRUE(find(part).active_in_hierarchy()) << part;
}

TEST_F(JumpGolfTest, BeforeTheMenusChoiceTheCountersAreTwoSlotsAndNothingWritesPastThem) {
  load(true);
  ASSERT_EQ(variable::GamePoint, (std::vector<int>{0, 0}));
  // The ball dropped into the practice goal, the cup and out: each would write a slot past the two.
  ball(1).set_use_gravity(true);
  for (Vec3 at : {Vec3{-310, 45, 130}, kAboveCup}) {
    put(1, at);
    seconds(1.5);
  }
  EXPECT_EQ(variable::GamePoint, (std::vector<int>{0, 0}));
  EXPECT_EQ(variable::GameStart, phase::menu);
}

TEST_F(JumpGolfTest, TheCupCountsABallOnceThoughItsSensorEntersTooAndTheBallGoesBackToItsStart) {
  load();
  to_match();
  put(1, kAboveCup);
  ASSERT_TRUE(run_until([&] { return ball(1).transform().position().x < 0; }, 3));
  EXPECT_EQ(variable::GamePoint[slot::holed1], 1);
  EXPECT_EQ(variable::GamePoint[slot::holed2], 0);
  EXPECT_NEAR(ball(1).transform().position().x, kMatchStart.x, 0.01);
  EXPECT_EQ(variable::GameStart, phase::match);
}

TEST_F(JumpGolfTest, ASkipWhileReachingThePracticeGoalStartsTheMatchInEitherMode) {
  for (bool one_player : {true, false}) {
    SCOPED_TRACE(one_player ? "one player" : "two players");
    load(one_player);
    choose();
    run_to(phase::practice_goal);
    // Three lines of 5 s each, then the last step waits for the goal, its line empty.
    seconds(16);
    auto* message = find("Player1/Text").get_component<Text>();
    ASSERT_EQ(message->text, "");
    tap("skip1");
    if (!one_player) tap("skip2");
    seconds(0.6);
    ASSERT_EQ(variable::GameStart, phase::match);
    ASSERT_TRUE(run_until([&] { return message->text == "Start"; }, 8));
    ASSERT_TRUE(run_until([&] { return message->text.empty(); }, 2));
    if (one_player) {
      seconds(1);
      EXPECT_GT(std::stof(find("timeText").get_component<Text>()->text), 1.0f);
    }
    // Player 1 holes the balls it needs.
    for (int i = 0; i < (one_player ? 1 : kBallsToWin); ++i) {
      put(1, kAboveCup);
      ASSERT_TRUE(run_until([&] { return ball(1).transform().position().x < 0 || variable::GameStart != phase::match; }, 3));
    }
    ASSERT_TRUE(run_until([] { return variable::GameStart == phase::player1_finished; }, 1));
    seconds(0.6);
    const std::string result = find("Panel1/Image/Text").get_component<Text>()->text;
    EXPECT_EQ(result, one_player ? find("timeText").get_component<Text>()->text : "WIN");
  }
}

TEST_F(JumpGolfTest, ABallOutInTheFirstPracticeStageGoesBackToThePracticeStart) {
  load();
  choose();
  ASSERT_TRUE(run_until([&] { return ball(1).use_gravity(); }, 5));
  ASSERT_EQ(variable::GameStart, phase::practice_roll);
  put(1, {-600, 20, 130});  // beyond the practice ground
  ASSERT_TRUE(run_until([&] { return ball(1).transform().position().x > -550; }, 3));
  EXPECT_NEAR(ball(1).transform().position().x, kPracticeStart.x, 0.01);
  EXPECT_EQ(variable::GameStart, phase::practice_roll);
}

TEST_F(JumpGolfTest, ABallHoledBeforeTheClockRunsIsNoFinish) {
  load(true);
  choose();
  ASSERT_TRUE(run_until([&] { return ball(1).use_gravity(); }, 5));
  // One player's cup counts in any phase: the ball dropped in during the practice.
  put(1, kAboveCup);
  ASSERT_TRUE(run_until([] { return variable::GamePoint[slot::start1] == kFinished; }, 3));
  seconds(1);
  to_match();
  EXPECT_EQ(variable::GamePoint[slot::start1], kOnePlayerStart);
  EXPECT_NEAR(ball(1).transform().position().x, kMatchStart.x, 1);
  seconds(2);
  EXPECT_EQ(variable::GameStart, phase::match);
  EXPECT_FALSE(prefs().has_key(kBestKey));
}

TEST_F(JumpGolfTest, ACupAndAnOutInOneCheckFinishWithTheTimeRunSoFar) {
  load(true);
  to_match();
  seconds(4);
  variable::GamePoint[slot::start1] = kFinished;
  variable::GamePoint[slot::clock_restart] = 1;
  seconds(0.2);
  ASSERT_EQ(variable::GameStart, phase::player1_finished);
  const float stored = prefs().get_float(kBestKey, -1);
  EXPECT_GT(stored, 4.5f);
  EXPECT_LT(stored, 6);
  EXPECT_EQ(find("Panel1/Image/Text").get_component<Text>()->text, find("timeText").get_component<Text>()->text);
}

TEST_F(JumpGolfTest, BothFinishingInOneCheckIsPlayerTwosWin) {
  load();
  to_match();
  variable::GamePoint[slot::start1] = kFinished;
  variable::GamePoint[slot::start2] = kFinished;
  seconds(0.2);
  EXPECT_EQ(variable::GameStart, phase::player2_finished);
  seconds(0.5);
  EXPECT_EQ(find("Panel2/Image/Text").get_component<Text>()->text, "WIN");
  EXPECT_EQ(find("Panel1/Image/Text").get_component<Text>()->text, "LOSE");
}

}  // namespace
}  // namespace games::golf::testing
