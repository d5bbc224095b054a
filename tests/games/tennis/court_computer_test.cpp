// The computer opponent: whole matches against it end with a result whatever
// the human does on the pad, and its run at a ball that never reaches it
// gives up.

#include <gtest/gtest.h>

#include <string>

#include "court_fixture.hpp"
#include "games/tennis/ballcollider.hpp"
#include "games/tennis/court_rules.hpp"
#include "games/tennis/cpucol.hpp"
#include "games/tennis/tenis_cpu.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/screen_space.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::tennis::testing {
namespace {

using namespace court;
using platform::Vec2;
using shell::variable;

class CourtVersusComputer : public CourtTest {};

// A pad that is out of play shows nothing: against the computer neither the
// computer's knob nor its ring is drawn; with two players both pads are whole.
TEST_F(CourtVersusComputer, NoPartOfThePadOutOfPlayIsDrawn) {
  for (bool one_player : {true, false}) {
    SCOPED_TRACE(one_player);
    load(7, one_player);
    frames(60);
    auto drawn = [&](const std::string& name) {
      for (auto* image : find("Canvas").get_components_in_children<platform::Image>(true))
        if (image->object().name() == name && image->enabled() && image->object().active_in_hierarchy()) return true;
      return false;
    };
    EXPECT_TRUE(drawn("joystick"));
    EXPECT_TRUE(drawn("joystickRing"));
    EXPECT_EQ(drawn("joystick1"), !one_player);
    EXPECT_EQ(drawn("joystick1Ring"), !one_player);
  }
}

// One seed per test, each its own run: the engine's draws and the random pad input.
class RandomPadInput : public CourtTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(RandomPadInput, AMatchAgainstTheComputerEndsWithAResult) {
  uint64_t seed = GetParam();
  load(7, true, seed);
  auto& events = *engine().module<platform::EventSystem>();
  Vec2 pad = *platform::screen_center(find("joystick"));
  platform::Text& result = *find("Panel2").find_child("Text3")->get_component<platform::Text>();
  platform::Random input(seed * 7919);
  std::string seen;
  bool down = false;
  int frame = 0;
  // Ten minutes of game at most; a match to 7 takes two or three.
  for (; frame < 60 * 600 && variable::GamePoint.size() == 3; ++frame) {
    float roll = input.value();
    Vec2 at = pad + Vec2{input.range(-90.0f, 90.0f), input.range(-90.0f, 90.0f)};
    if (!down && roll < 0.05f) {
      events.pointer_down(1, at);
      down = true;
    } else if (down && roll < 0.3f) {
      events.pointer_move(1, at);
    } else if (down && roll < 0.36f) {
      events.pointer_up(1, at);
      down = false;
    }
    frames(1);
    // The reload leaves the old scene's labels behind.
    if (variable::GamePoint.size() != 3) break;
    if (!result.text.empty()) seen = result.text;
  }
  EXPECT_TRUE(seen == "W I N" || seen == "L O S E") << "after " << frame << " frames: \"" << seen << "\"";
  EXPECT_EQ(variable::GamePoint.size(), 10u) << "the scene reloads to its start menu";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPadInput, ::testing::Range<uint64_t>(1, 11));

TEST_F(CourtVersusComputer, ItsRunAtABallThatNeverArrivesGivesUp) {
  load(7, true);
  frames(60);
  auto& cpu = *find("CPU").get_component<tenisCPU>();
  ballcollider& j = judge();
  variable::GameStart = phase::rally;
  j.ballStatus = status::play2_hit;
  ball().set_use_gravity(false);
  ball().transform().set_position({260, -60, 0});
  cpu.start_routine("MovePlayer", cpu.MovePlayer());
  // Held in play: the referee's own bound is kept off by a fresh hit each second.
  for (int i = 0; i < 60 * 5 - 5; ++i) {
    if (i % 60 == 0) j.on_trigger_enter(*find("player1").get_component<platform::Collider>());
    j.ballStatus = status::play2_hit;
    frames(1);
  }
  EXPECT_TRUE(cpu.routine_running("MovePlayer"));
  frames(10);
  EXPECT_FALSE(cpu.routine_running("MovePlayer"));
}

}  // namespace
}  // namespace games::tennis::testing
