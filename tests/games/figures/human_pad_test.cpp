// The human figure's pad through real pointer events on two screen heights:
// the figure's speed along the track from a sideways drag, nothing from a
// drag inside the dead zone, and the knob's way home.

#include <gtest/gtest.h>

#include "games/figures/contror.hpp"
#include "games/figures/figures_fixture.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::figures::testing {
namespace {

using namespace platform;

class HumanPadTest : public FiguresTest {
 protected:
  float speed() { return component<Rigidbody>("Human").velocity().z; }
};

TEST_F(HumanPadTest, ASidewaysDragSetsTheSpeedAlongTheTrackAlikeOnEveryScreenHeight) {
  struct Drag {
    const char* what;
    Vec2 by;  // reference pixels of a 1920-high screen
    float speed;
  };
  const Drag drags[] = {
      {"left inside the dead zone", {-75, 0}, 0},  {"left to the travel's end", {-300, 0}, 60},
      {"right to the travel's end", {300, 0}, -60}, {"right halfway past the dead zone", {90, 0}, -54},
      {"straight up", {0, 300}, 0},
  };
  for (int height : {1920, 1280}) {
    for (const Drag& drag : drags) {
      SCOPED_TRACE(std::to_string(height) + " high, " + drag.what);
      load("humanFigure", height * 9 / 16, height);
      auto& pad = component<Contror>("Pad");
      press_and_move("Pad", drag.by * (static_cast<float>(height) / 1920));
      frames(2);
      EXPECT_NEAR(speed(), drag.speed, 0.01f);
      release();
      // The figure keeps its speed; the knob stays a frame, then goes home.
      EXPECT_NE(find("Pad").transform().position(), pad.StartPosition);
      frames(1);
      EXPECT_EQ(find("Pad").transform().position(), pad.StartPosition);
      frames(30);
      EXPECT_NEAR(speed(), drag.speed, 0.05f);
    }
  }
}

TEST_F(HumanPadTest, TheFixedDrivesKeepTheirSpeedForAsLongAsTheyRun) {
  load("humanFigure");
  auto& pad = component<Contror>("Pad");
  pad.start_routine("L", pad.L());
  frames(30);
  EXPECT_NEAR(speed(), -5, 1e-4f);
  EXPECT_TRUE(pad.routine_running("L"));
}

}  // namespace
}  // namespace games::figures::testing
