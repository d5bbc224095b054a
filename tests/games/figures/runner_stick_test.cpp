// The runner's stick through real pointer events at two screen widths: its
// output past the dead zone, the push that output gives, and what the runner
// does with a drag inside the dead zone.

#include <gtest/gtest.h>

#include "games/figures/figures_fixture.hpp"
#include "games/figures/rpgjoystick.hpp"
#include "games/figures/rpgplayer.hpp"
#include "games/figures/rules.hpp"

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

}  // namespace
}  // namespace games::figures::testing
