// The shot pad in its scene: pulls too short to stroke and pulls past the
// pad's reach, a second finger on a held pad, the hole-out caption and the tally of the total by strokes
// against par, and the out-of-bounds wait that puts the ball back and hands
// the turn on once.

#include <gtest/gtest.h>

#include "games/golf/game_master.hpp"
#include "games/golf/houkou.hpp"
#include "games/golf/mini_golf_fixture.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace games::golf::testing {
namespace {

using platform::Vec2;
using platform::Vec3;

class MiniGolfPad : public MiniGolfTest {
 protected:
  std::string caption(int player) { return pad(player).HoleOutScoreString->text; }

  // The pad's ball has stopped after a stroke that holed out with these strokes on this par.
  void holed_out(int strokes, int par) {
    GameMaster::Player1ShotNum = strokes;
    GameMaster::parshotNum = par;
    GameMaster::Player1end = true;
    houkou& p = pad(1);
    p.sw = houkou::kUnderWay;
    p.bollMoveing = false;
  }
};

TEST_F(MiniGolfPad, APullShorterThan100ShowsTheRingAndReleasingCancels) {
  load();
  start_set("button1");
  houkou& p = pad(1);
  Vec3 at = body(1).transform().position();
  aim(1, {0, -99});
  EXPECT_FLOAT_EQ(p.kyori, 0);
  EXPECT_TRUE(p.TochClubImageRadius->enabled());
  release(1);
  seconds(3);
  EXPECT_EQ(GameMaster::Player1ShotNum, 0);
  EXPECT_EQ(GameMaster::NowPlayerNo, 1);
  EXPECT_NEAR(distance(body(1).transform().position(), at), 0, 1e-3);
  EXPECT_TRUE(find("zoomBar1").active_in_hierarchy()) << "the sliders come back";
  EXPECT_FALSE(p.simulationLine->enabled());
}

TEST_F(MiniGolfPad, ASecondFingerOnAHeldPadIsIgnoredAndThePadComesBackOverTheBall) {
  // The second finger lands on the pulled pad, moves, and lets go before or after the first.
  for (bool second_lets_go_first : {true, false}) {
    SCOPED_TRACE(second_lets_go_first);
    load();
    start_set("button1");
    houkou& p = pad(1);
    const Vec3 rest = p.transform().local_position();
    const Vec2 pull = pull_for(1, 0, 120);
    aim(1, pull);
    const float power = p.kyori;
    const Vec2 second = centre("club");
    press(1, second);
    for (int i = 1; i <= 6; ++i) move(1, second + Vec2{40, 60} * (static_cast<float>(i) / 6));
    EXPECT_FLOAT_EQ(p.kyori, power) << "the held pull stands";
    if (second_lets_go_first) SceneTest::release(1, second + Vec2{40, 60});
    release(1);
    if (!second_lets_go_first) SceneTest::release(1, second + Vec2{40, 60});
    EXPECT_EQ(GameMaster::Player1ShotNum, 1);
    EXPECT_FLOAT_EQ(p.kyori, power);
    EXPECT_NEAR(distance(p.transform().local_position(), rest), 0, 1e-3);
    EXPECT_NEAR(distance(p.StartPosition, rest), 0, 1e-3);
  }
}

TEST_F(MiniGolfPad, APadHiddenUnderItsFingerTakesTheNextFingerOnceShownAgain) {
  load();
  start_set("button1");
  aim(1, pull_for(1, 0, 120));
  find("club").set_active(false);
  release(1);  // heard by no one
  find("club").set_active(true);
  frames(1);
  const Vec2 from = centre("club");
  press(2, from);
  for (int i = 1; i <= 6; ++i) move(2, from + pull_for(1, 0, 60) * (static_cast<float>(i) / 6));
  EXPECT_NEAR(pad(1).kyori, 60, 1e-3);
}

TEST_F(MiniGolfPad, APullCancelledByThePauseLeavesThePadFreeForAnyFinger) {
  load();
  start_set("button1");
  const Vec2 from = centre("club");
  press(1, from);
  for (int i = 1; i <= 6; ++i) move(1, from + pull_for(1, 0, 120) * (static_cast<float>(i) / 6));
  tap("PauseButton");
  SceneTest::release(1, from);  // the pull's finger lets go while the window is open
  tap("return Game");
  frames(1);
  press(2, from);
  for (int i = 1; i <= 6; ++i) move(2, from + pull_for(1, 0, 60) * (static_cast<float>(i) / 6));
  EXPECT_NEAR(pad(1).kyori, 60, 1e-3);
  EXPECT_EQ(GameMaster::Player1ShotNum, 0);
}

TEST_F(MiniGolfPad, PullsPastTheReachStrokeAsHardAs280) {
  Vec3 ends[2];
  int i = 0;
  for (float length : {280.0f, 600.0f}) {
    load();
    start_set("button1");
    stroke(1, Vec2{0.6f, -0.8f} * length);
    EXPECT_FLOAT_EQ(pad(1).kyori, 180);
    EXPECT_EQ(GameMaster::Player1ShotNum, 1);
    EXPECT_EQ(pad(1).shot->text, "Shot : 1");
    seconds(3);
    ends[i++] = body(1).transform().position();
  }
  EXPECT_NEAR(distance(ends[0], ends[1]), 0, 1e-3);
  EXPECT_GT(distance(ends[0], kTee), 60) << "a full stroke carries the ball well down the lane";
}

TEST_F(MiniGolfPad, AHoleOutNamesTheScoreAndTalliesTheTotal) {
  load();
  start_set("button1");
  GameMaster::Player1Score = 2;
  holed_out(2, 3);
  frames(1);
  EXPECT_EQ(caption(1), "BARDIE");
  EXPECT_TRUE(pad(1).resultUIactive);
  seconds(2.1);
  EXPECT_EQ(caption(1), "score : 2");
  seconds(1.1);
  EXPECT_EQ(caption(1), "score : 1");
  EXPECT_EQ(GameMaster::Player1Score, 1);
  // Then the turn passes to player 2, who has not holed out.
  EXPECT_EQ(GameMaster::NowPlayerNo, 1);
  seconds(4);
  EXPECT_EQ(GameMaster::Player1Score, 1);
  EXPECT_EQ(GameMaster::NowPlayerNo, 2);
  EXPECT_TRUE(find("club1").active_in_hierarchy());
}

TEST_F(MiniGolfPad, StrokesBeyondTheTableTallyOnceWithoutACaption) {
  load();
  start_set("button1");
  holed_out(7, 3);
  seconds(1);
  EXPECT_EQ(caption(1), "");
  seconds(10);
  EXPECT_EQ(GameMaster::Player1Score, 4) << "one tally of +4";
  EXPECT_EQ(caption(1), "score : 4");
  EXPECT_EQ(GameMaster::NowPlayerNo, 2);
}

TEST_F(MiniGolfPad, AParOutsideThreeToFiveStillScores) {
  for (auto [strokes, par, total] : {std::tuple{4, 6, -2}, {3, 2, 1}}) {
    SCOPED_TRACE(par);
    load();
    start_set("button1");
    holed_out(strokes, par);
    seconds(10);
    EXPECT_EQ(GameMaster::Player1Score, total);
  }
}

TEST_F(MiniGolfPad, OutOfBoundsPutsTheBallBackAndHandsTheTurnOnOnce) {
  load();
  start_set("button1");
  houkou& p = pad(1);
  // The stroke's ball fell into the pond and lies still there already: the
  // wait, not the stopped ball, hands the turn on.
  p.ballBeginPos = kTee;
  p.sw = houkou::kUnderWay;
  p.bollMoveing = false;
  body(1).transform().set_position({-27, -28, -140});
  GameMaster::Player1ShotNum = 1;
  p.OB = true;
  frames(1);
  EXPECT_EQ(caption(1), "OB");
  seconds(2.5);
  EXPECT_EQ(GameMaster::NowPlayerNo, 1) << "no hand-over before the wait's";
  EXPECT_TRUE(find("club").active_in_hierarchy());
  seconds(1);
  EXPECT_EQ(GameMaster::NowPlayerNo, 2);
  EXPECT_FALSE(find("club").active_in_hierarchy());
  EXPECT_EQ(p.sw, houkou::kReady);
  EXPECT_NEAR(distance(body(1).transform().position(), kTee), 0, 0.5f) << "back on its spot";
  EXPECT_EQ(GameMaster::Player1ShotNum, 1) << "the stroke stays counted, with no penalty";
  seconds(4);
  EXPECT_EQ(GameMaster::NowPlayerNo, 2);
  EXPECT_TRUE(find("club1").active_in_hierarchy());
  EXPECT_FALSE(p.OB) << "coming back from the pond is no second trip out";
}

TEST_F(MiniGolfPad, OutOfBoundsAloneOnTheHoleKeepsTheTurnAndPlaysOn) {
  load();
  start_set("button1");
  GameMaster::Player2end = true;
  houkou& p = pad(1);
  p.sw = houkou::kUnderWay;
  p.bollMoveing = true;
  p.ballBeginPos = kTee;
  body(1).transform().set_position({-27, 40, -300});
  seconds(5);
  EXPECT_EQ(GameMaster::NowPlayerNo, 1);
  EXPECT_NEAR(distance(body(1).transform().position(), kTee), 0, 0.5f);
  EXPECT_FALSE(p.OB);
  EXPECT_FALSE(p.routine_running("Ob_wait"));
  seconds(3);
  EXPECT_EQ(p.sw, houkou::kReady);
  EXPECT_EQ(caption(1), "OB") << "once";
}

TEST_F(MiniGolfPad, OnlyThePlayerToPlayGoesOutOfBounds) {
  load();
  start_set("button1");
  // Player 2's ball falls from the tee into the pond while player 1 is to play.
  body(2).transform().set_position({-27, 40, -300});
  seconds(1.5);
  EXPECT_FALSE(pad(1).OB);
  EXPECT_FALSE(pad(2).OB);
  EXPECT_EQ(caption(1), "");
  // His own ball does.
  body(1).transform().set_position({-27, 40, -300});
  seconds(1.5);
  EXPECT_EQ(caption(1), "OB");
}

}  // namespace
}  // namespace games::golf::testing
