// The runner's stick through real pointer events at two screen widths: its
// output past the dead zone, the push that output gives, and what the runner
// does with a drag inside the dead zone; and a runner pushed off the course.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/figures/figures_fixture.hpp"
#include "games/figures/rpgjoystick.hpp"
#include "games/figures/rpgplayer.hpp"
#include "games/figures/rules.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::figures::testing {
namespace {

using namespace platform;

class RunnerStickTest : public FiguresTest {};

struct Drag {
  const char* what;
  Vec2 by;        // reference pixels of a 1920-wide screen
  Vec2 houkou;    // reference pixels
  Vec3 push;      // force units
  float degree;
};

TEST_F(RunnerStickTest, PushesPastTheDeadZoneAlikeOnEveryScreenWidth) {
  const float d = 70 / std::sqrt(2.0f);
  const Drag drags[] = {
      {"up inside the dead zone", {0, 64}, {0, 0}, {0, 0, 0}, -90},
      {"up just past it", {0, 66}, {0, 66}, {6600, 0, 0}, -90},
      {"left past the travel", {-200, 0}, {-70, 0}, {0, 0, 7000}, 0},
      {"down and right past the travel", {150, -150}, {d, -d}, {-100 * d, 0, -100 * d}, 135},
  };
  for (int width : {1080, 1440}) {
    for (const Drag& drag : drags) {
      SCOPED_TRACE(std::to_string(width) + " wide, " + drag.what);
      load("Parkuiu", width, width * 16 / 9);
      auto& stick = component<RPGJOYSTICK>("joystick");
      auto& runner = component<RPGPLAYER>("Player");
      const Quat before = find("Player").transform().rotation();
      press_and_move("joystick", drag.by * (static_cast<float>(width) / 1920));
      EXPECT_TRUE(stick.Drag);
      EXPECT_NEAR(stick.houkou.x, drag.houkou.x, 0.01f);
      EXPECT_NEAR(stick.houkou.y, drag.houkou.y, 0.01f);
      EXPECT_NEAR(stick.degree, drag.degree, 0.01f);
      const Vec3 push = runner_push(stick.houkou);
      EXPECT_NEAR(push.x, drag.push.x, 1);
      EXPECT_NEAR(push.z, drag.push.z, 1);
      const bool pushing = drag.houkou != Vec2{};
      EXPECT_EQ(runner.routine_running("MOVE"), pushing);
      if (pushing) {
        // Leaning 10 degrees forward, facing the push.
        const Vec3 e = find("Player").transform().euler_angles();
        EXPECT_NEAR(e.x, 10, 0.01f);
        EXPECT_NEAR(e.y, std::fmod(-drag.degree + 360, 360), 0.01f);
      } else {
        // Neither turned nor set in the idle pose while the pointer is down.
        EXPECT_EQ(find("Player").transform().rotation(), before);
      }
      release();
      EXPECT_FALSE(stick.Drag);
      EXPECT_EQ(stick.houkou, Vec2{});
      EXPECT_EQ(find("joystick").transform().position(), stick.StartPosition);
    }
  }
}

// Held to the right, the runner runs along -z off the start pad onto the floor
// 50 below, which holds it, and on over the floor's edge at z -160; fallen
// below the course it is back on the start pad at rest (it used to fall
// without end), and stands there once let go.
TEST_F(RunnerStickTest, ARunnerPushedOffTheCourseIsBackAtItsStart) {
  load("Parkuiu");
  Transform& runner = find("Player").transform();
  const Vec3 start = runner.position();
  press_and_move("joystick", {300, 0});
  int on_floor = 0;
  bool back = false;
  float lowest = start.y;
  for (int frame = 0; frame < 20 * 60 && !back; ++frame) {
    frames(1);
    const Vec3 at = runner.position();
    lowest = std::min(lowest, at.y);
    if (std::fabs(at.y - (-50 + start.y)) < 0.5f && at.z < -40) ++on_floor;
    back = lowest < -100 && at == start;
  }
  EXPECT_GT(on_floor, 60) << "the floor is part of the course";
  ASSERT_TRUE(back) << "lowest " << lowest;
  EXPECT_EQ(component<Rigidbody>("Player").velocity(), Vec3{});
  release();
  frames(60);
  EXPECT_NEAR(runner.position().x, start.x, 0.01f);
  EXPECT_NEAR(runner.position().z, start.z, 0.01f);
  EXPECT_NEAR(runner.position().y, start.y, 0.2f);
  EXPECT_FALSE(component<RPGPLAYER>("Player").EarthOFF);
}

}  // namespace
}  // namespace games::figures::testing
