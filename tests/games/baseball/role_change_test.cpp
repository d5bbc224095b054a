// A side that takes the pitcher's place gets the ball dropped into its hand;
// a pitch asked for before the ball is there is ignored, not caught in flight.

#include <gtest/gtest.h>

#include "games/baseball/baseball_fixture.hpp"
#include "games/baseball/baseball_player.hpp"
#include "games/baseball/rules.hpp"
#include "platform/core/object.hpp"
#include "shell/variable.hpp"

namespace games::baseball::testing {
namespace {

using shell::variable;

class RoleChange : public BaseballTest {};

TEST_F(RoleChange, APitchDuringTheDropIntoTheHandIsIgnored) {
  load("Baseball");
  variable::GamePoint = new_game_counters(6);
  variable::GameStart = phase::play2_holds;
  auto* side = find("play2").get_component<BaseballPlayer>();
  side->start_routine("OffenseDefenseChange", side->OffenseDefenseChange(2));
  frames(60 * 1.3);  // the ball is on its way down
  ASSERT_TRUE(side->routine_running("OffenseDefenseChange"));
  side->throwball(0);
  frames(60 * 2);
  EXPECT_FALSE(side->Ballthrow);
  EXPECT_EQ(variable::GameStart, phase::play2_holds);
  // Once the ball is in the hand the pitch goes.
  ASSERT_FALSE(side->routine_running("OffenseDefenseChange"));
  side->throwball(0);
  frames(60);
  EXPECT_EQ(variable::GameStart, phase::play2_pitch_live);
}

}  // namespace
}  // namespace games::baseball::testing
