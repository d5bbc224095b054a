#include "games/reflexes/game_con.hpp"

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/ui/text.hpp"

namespace games::reflexes {
namespace {

class GameConTest : public ::testing::Test {
 protected:
  GameConTest() {
    platform::Scene& scene = engine.scene();
    con = &scene.create("GameController").add_component<GameCon>();
    for (int i = 0; i < 2; ++i) {
      platform::Object& result = scene.create("Result" + std::to_string(i));
      labels[i] = &result.create_child("Text").add_component<platform::Text>();
      con->resultTxt[i] = &result;
    }
    engine.frame(1.0 / 60);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
  }

  platform::Engine engine;
  GameCon* con = nullptr;
  std::array<platform::Text*, 2> labels{};
};

TEST_F(GameConTest, FirstFinishWinsEvenWhenTheOtherFollowsFramesLater) {
  con->start_routine("GameFinish", con->GameFinish(2));
  frames(2);
  con->start_routine("GameFinish", con->GameFinish(1));
  frames(3);
  EXPECT_EQ(labels[0]->text, "LOSE");
  EXPECT_EQ(labels[1]->text, "WIN");
}

TEST_F(GameConTest, PlanIsWholeAfterItsFramesAndRedrawnFromTheStart) {
  EXPECT_FALSE(con->plan_ready());
  frames(150);
  ASSERT_TRUE(con->plan_ready());
  EXPECT_EQ(con->S, kPlanLength);
  for (int cell : con->cnt) EXPECT_NE(cell, 0);
  con->object().set_active(false);
  con->object().set_active(true);
  EXPECT_FALSE(con->plan_ready());
  frames(150);
  EXPECT_TRUE(con->plan_ready());
  EXPECT_EQ(con->S, kPlanLength);
}

}  // namespace
}  // namespace games::reflexes
