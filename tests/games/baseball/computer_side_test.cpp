// The computer side of "baseballPC" keeps playing through a side change that
// comes while it waits to bat.

#include <gtest/gtest.h>

#include "games/baseball/baseball_fixture.hpp"
#include "games/baseball/baseball_player.hpp"
#include "games/baseball/rules.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace games::baseball::testing {
namespace {

using shell::variable;

class ComputerSide : public BaseballTest {};

TEST_F(ComputerSide, PitchesAfterASideChangeWhileItWaitedToBat) {
  load("baseballPC");
  // The menu faded out: the computer's loop starts.
  find("Menu").get_component<platform::Image>()->color.a = 0;
  frames(60 * 3);
  variable::GamePoint = new_game_counters(6);
  // "play2" holds the ball, but its turn ends before any pitch reaches the batting zone.
  variable::GameStart = phase::play2_holds;
  frames(60 * 2);
  variable::GameStart = phase::play1_holds;
  frames(60 * 3);
  EXPECT_TRUE(find("play1").get_component<BaseballPlayer>()->Ballthrow);
  EXPECT_EQ(variable::GameStart, phase::play1_pitch_live);
}

}  // namespace
}  // namespace games::baseball::testing
