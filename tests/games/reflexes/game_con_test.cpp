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

// The component switched off and on while the plan is still drawn, at several
// stages of the drawing (kinds, singles, groups of three and of five): the new
// drawing replaces the old one and stays inside the plan.
TEST_F(GameConTest, SwitchedOffAndOnWhileDrawingDrawsOnePlan) {
  for (int at : {10, 55, 70, 100}) {
    SCOPED_TRACE(at);
    frames(at);
    con->set_enabled(false);
    con->set_enabled(true);
    frames(200);
    ASSERT_TRUE(con->plan_ready());
    ASSERT_EQ(con->S, kPlanLength);
    ASSERT_EQ(con->cnt.size(), static_cast<size_t>(kPlanLength));
    for (int cell : con->cnt) EXPECT_NE(cell, 0);
    size_t first = 0;
    for (int size : wave_sizes()) {
      for (int a = 0; a < size; ++a)
        for (int b = a + 1; b < size; ++b) EXPECT_NE(con->cnt[first + a], con->cnt[first + b]);
      first += static_cast<size_t>(size);
    }
  }
}

// However the write position got near the end, the drawing stops at the plan's end.
TEST_F(GameConTest, DrawingNeverWritesPastThePlan) {
  frames(56);  // the kinds are drawn; the first singles are under way
  con->S = kPlanLength - 1;
  frames(200);
  EXPECT_TRUE(con->plan_ready());
  EXPECT_LE(con->S, kPlanLength);
  EXPECT_EQ(con->cnt.size(), static_cast<size_t>(kPlanLength));
}

}  // namespace
}  // namespace games::reflexes
