// The human figure's pad through real pointer events on two screen heights:
// the figure's speed along the track from a sideways drag, nothing from a
// drag inside the dead zone, and the knob's way home; and the riding camera
// that keeps the figure in view from one end of the track to the other.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/figures/contror.hpp"
#include "games/figures/figures_fixture.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"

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

// Driven at full speed to the +z end wall and back to the -z one, the figure
// from its feet to its head stays in the view, and the camera stays between
// the end walls (450 from the middle): riding 39 ahead of the figure, it used
// to pass the +z wall and show only the wall's outside.
TEST_F(HumanPadTest, TheCameraKeepsTheFigureInViewAlongTheWholeTrack) {
  load("humanFigure");
  Camera& camera = *Camera::main();
  const Transform& figure = find("Human").transform();
  float reached = 0;
  auto ride = [&](float push, int seconds) {
    press_and_move("Pad", {push, 0});
    release();
    for (int frame = 0; frame < seconds * 60; ++frame) {
      frames(1);
      const Vec3 at = figure.position();
      reached = push < 0 ? std::max(reached, at.z) : std::min(reached, at.z);
      EXPECT_LT(std::fabs(camera.transform().position().z), 450) << "figure at " << at.z;
      for (float up : {0.0f, 18.0f}) {
        const Vec3 seen = camera.world_to_viewport_point(at + Vec3{0, up, 0});
        EXPECT_GT(seen.z, camera.near_clip) << "figure at " << at.z;
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
            << "figure at " << at.z << " seen at " << seen.x << ", " << seen.y;
      }
      if (::testing::Test::HasFailure()) return;
    }
  };
  ride(-300, 9);
  ASSERT_GT(reached, 445) << "at the +z wall";
  ride(300, 17);
  EXPECT_LT(reached, -445) << "at the -z wall";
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
