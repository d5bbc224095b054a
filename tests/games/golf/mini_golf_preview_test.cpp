// The flight preview steps a copy of the world: aiming moves, holes out,
// times and counts nothing of the game, and the path it draws is the flight
// the same stroke then takes. The cup credits only the ball of the player to
// play.

#include <gtest/gtest.h>

#include <vector>

#include "games/golf/game_master.hpp"
#include "games/golf/houkou.hpp"
#include "games/golf/mini_golf_course.hpp"
#include "games/golf/mini_golf_fixture.hpp"
#include "games/golf/mini_golf_rules.hpp"
#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/line_renderer.hpp"

namespace games::golf::testing {
namespace {

using namespace platform;

// The ball's place before each physics step, that is after the one before.
class StepLog : public Component {
  COMPONENT_CLASS(StepLog)
 public:
  std::vector<Vec3> at;
  void fixed_update() override { at.push_back(transform().position()); }
};

struct GameState {
  Vec3 ball1, ball2, velocity1;
  bool sleeping1, sleeping2, ob1, ob2, end1, end2;
  int strokes1, strokes2, score1, score2, par;
  uint8_t now;
  double steps_behind;  // game steps taken less the fixed steps the clock has run
};

void expect_same(const GameState& a, const GameState& b) {
  // Aiming turns the ball, which may settle it by a hair on its floor.
  EXPECT_NEAR(distance(a.ball1, b.ball1), 0, 1e-3);
  EXPECT_EQ(a.ball2, b.ball2);
  EXPECT_NEAR(a.velocity1.length(), b.velocity1.length(), 1e-2);
  EXPECT_EQ(a.sleeping2, b.sleeping2);
  EXPECT_EQ(a.ob1, b.ob1);
  EXPECT_EQ(a.ob2, b.ob2);
  EXPECT_EQ(a.end1, b.end1);
  EXPECT_EQ(a.end2, b.end2);
  EXPECT_EQ(a.strokes1, b.strokes1);
  EXPECT_EQ(a.strokes2, b.strokes2);
  EXPECT_EQ(a.score1, b.score1);
  EXPECT_EQ(a.score2, b.score2);
  EXPECT_EQ(a.par, b.par);
  EXPECT_EQ(a.now, b.now);
  EXPECT_NEAR(a.steps_behind, b.steps_behind, 1e-6) << "the game world took no extra step";
}

class MiniGolfPreview : public MiniGolfTest {
 protected:
  GameState state() {
    auto* world = engine().module<PhysicsWorld3D>();
    Rigidbody &b1 = body(1), &b2 = body(2);
    return {b1.transform().position(), b2.transform().position(), b1.velocity(), b1.is_sleeping(), b2.is_sleeping(),
            pad(1).OB, pad(2).OB, GameMaster::Player1end, GameMaster::Player2end, GameMaster::Player1ShotNum,
            GameMaster::Player2ShotNum, GameMaster::Player1Score, GameMaster::Player2Score, GameMaster::parshotNum,
            GameMaster::NowPlayerNo,
            static_cast<double>(world->step_count()) - engine().time().fixed_time / Time::kFixedDelta};
  }

  // Player 1's ball put down on hole 0's green, `back` units short of the cup toward the tee.
  Vec3 near_cup(float back) {
    Vec3 cup = find("Hole0").find_child("Cup")->transform().position();
    Vec3 from{cup.x, kTeeFloor + 2, cup.z};
    Vec3 to_tee = Vec3{kTee.x - cup.x, 0, kTee.z - cup.z}.normalized();
    Vec3 at = from + to_tee * back;
    body(1).transform().set_position(at);
    body(1).set_velocity({});
    seconds(3);
    return at;
  }
  float heading_to_cup(Vec3 from) {
    Vec3 cup = find("Hole0").find_child("Cup")->transform().position();
    return std::atan2(cup.x - from.x, cup.z - from.z) * kRad2Deg;
  }
};

TEST_F(MiniGolfPreview, AimingLeavesTheGameAsItWasAndDrawsThePathOfTheStroke) {
  load();
  start_set("button1");
  auto& log = find("Ball1").add_component<StepLog>();
  GameState before = state();
  // Straight down the lane of hole 0 at full power.
  aim(1, pull_for(1, 310, 180));
  seconds(1);
  const std::vector<Vec3>& path = pad(1).simulationLine->points;
  ASSERT_EQ(path.size(), 31u);
  EXPECT_TRUE(pad(1).simulationLine->enabled());
  EXPECT_NEAR(distance(path.front(), kTee), 0, 1e-3);
  EXPECT_GT(distance(path.back(), kTee), 50);
  expect_same(state(), before);

  release(1);
  log.at.clear();
  seconds(1.5);
  size_t first = 0;
  while (first < log.at.size() && distance(log.at[first], kTee) < 1e-4f) ++first;
  ASSERT_GE(log.at.size(), first + 30);
  for (size_t i = 1; i <= 30; ++i) EXPECT_NEAR(distance(log.at[first + i - 1], path[i]), 0, 1e-3) << "step " << i;
}

TEST_F(MiniGolfPreview, APreviewIntoTheCupHolesNothingOut) {
  load();
  start_set("button1");
  Vec3 at = near_cup(9);
  GameState before = state();
  aim(1, pull_for(1, heading_to_cup(at), 20));
  seconds(1);
  const std::vector<Vec3>& path = pad(1).simulationLine->points;
  ASSERT_EQ(path.size(), 31u);
  EXPECT_LT(path.back().y, kTee.y - 1) << "the preview's ball drops into the cup";
  expect_same(state(), before);
  release(1);
  seconds(3);
  EXPECT_TRUE(GameMaster::Player1end) << "the stroke itself holes out";
  EXPECT_EQ(GameMaster::parshotNum, hole_par(0));
}

TEST_F(MiniGolfPreview, TheCupCreditsOnlyTheBallOfThePlayerToPlay) {
  load();
  start_set("button1");
  Vec3 cup = find("Hole0").find_child("Cup")->transform().position();
  body(2).transform().set_position(cup + Vec3{0, 12, 0});
  seconds(2);
  EXPECT_LT(body(2).transform().position().y, kTeeFloor) << "player 2's ball lies in the cup";
  EXPECT_FALSE(GameMaster::Player1end);
  EXPECT_FALSE(GameMaster::Player2end);
  EXPECT_EQ(GameMaster::parshotNum, 0);
  body(1).transform().set_position(cup + Vec3{0, 12, 0});
  seconds(2);
  EXPECT_TRUE(GameMaster::Player1end);
  EXPECT_FALSE(GameMaster::Player2end);
  EXPECT_EQ(GameMaster::parshotNum, 4);
}

}  // namespace
}  // namespace games::golf::testing
