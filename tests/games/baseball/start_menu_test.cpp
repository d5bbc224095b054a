// The start menu of the two-player scene, also as the tutorial reloads it
// under its other name: a match chosen there has its innings and ends.

#include <gtest/gtest.h>

#include "games/baseball/baseball_fixture.hpp"
#include "games/baseball/menuball3d.hpp"
#include "games/baseball/rules.hpp"
#include "platform/core/object.hpp"
#include "shell/variable.hpp"

namespace games::baseball::testing {
namespace {

using shell::variable;

class StartMenu : public BaseballTest {};

TEST_F(StartMenu, AMatchChosenAfterTheTutorialHasItsInnings) {
  for (const char* scene : {"Baseball", "BaseBall"}) {
    SCOPED_TRACE(scene);
    load(scene);
    find("button2").get_component<menuball3D>()->on_pointer_down({});
    EXPECT_EQ(variable::GameStart, phase::play1_holds);
    EXPECT_EQ(variable::GamePoint[item::half_innings_in_game], 10);
    EXPECT_FALSE(find("tutorialShadow").active_self());
  }
}

}  // namespace
}  // namespace games::baseball::testing
