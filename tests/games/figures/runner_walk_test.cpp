// The runner's walk cycle in the parkour scene, with the stick held by
// setting its output: the cycles' lengths, the first cycle's pose, and how a
// jump and a release end a cycle. The runner is held in place across the
// ground (it may still rise and fall), so it never walks off its pad.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "games/figures/figures_fixture.hpp"
#include "games/figures/rpgjoystick.hpp"
#include "games/figures/rpgplayer.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::figures::testing {
namespace {

using namespace platform;

// Two angles in degrees are the same turn.
::testing::AssertionResult same_angle(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  if (std::min(d, 360 - d) < 0.01f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is not " << b;
}

class RunnerWalkTest : public FiguresTest {
 protected:
  void SetUp() override {
    load("Parkuiu");
    runner = &component<RPGPLAYER>("Player");
    stick = runner->joystickSceipt;
    runner->rid->set_constraints(freeze_position_x | freeze_position_z | freeze_rotation);
  }
  void hold(bool on) {
    stick->Drag = on;
    stick->houkou = on ? Vec2{0, 70} : Vec2{};
  }
  bool walking() const { return runner->routine_running("FootMove"); }
  // Frames until the walk cycle is running (at most `limit`); -1 if it never does.
  int frames_until_walking(int limit = 120) {
    for (int i = 0; i < limit; ++i) {
      if (walking()) return i;
      frames(1);
    }
    return -1;
  }
  int cycle_length() {
    int n = 0;
    while (walking() && n < 200) {
      frames(1);
      ++n;
    }
    return n;
  }
  float x(int part) const { return runner->parts[static_cast<size_t>(part)]->local_euler_angles().x; }
  float height(int part) const { return runner->parts[static_cast<size_t>(part)]->local_position().y; }

  RPGPLAYER* runner = nullptr;
  RPGJOYSTICK* stick = nullptr;
};

TEST_F(RunnerWalkTest, TheFirstCycleTakes25FramesAndTheCyclesAfterIt33) {
  hold(true);
  frames(1);
  ASSERT_TRUE(walking());
  // From the start pose the cycle skips quarter A; quarter B's last step is its fourth.
  frames(6);
  const float pose[] = {-40, 40, -80, 80, 0, 60};
  const int posed[] = {0, 1, 4, 5, 6, 7};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(same_angle(x(posed[i]), pose[i])) << "part " << posed[i];
  EXPECT_NEAR(height(2), -10.5f + 1, 1e-4f);
  EXPECT_NEAR(height(3), -1 + 1, 1e-4f);
  std::vector<int> lengths{6 + cycle_length()};
  for (int cycle = 0; cycle < 3; ++cycle) {
    const int gap = frames_until_walking();
    EXPECT_GE(gap, 1);
    EXPECT_LE(gap, 2);
    lengths.push_back(cycle_length());
    // A later cycle's heights go down 1, up 1, down 1 and up 1.
    EXPECT_NEAR(height(2), -9.5f, 1e-4f);
  }
  EXPECT_EQ(lengths, (std::vector<int>{25, 33, 33, 33}));
}

TEST_F(RunnerWalkTest, AJumpEndsTheCycleAtItsNextStepInTheJumpPoseAndNoCycleStartsUntilTheLanding) {
  hold(true);
  frames(1);
  ASSERT_TRUE(walking());
  frames(2);
  // Space in a frame between two steps: the jump begins, the pose waits for the next step.
  space(true);
  frames(1);
  space(false);
  EXPECT_TRUE(runner->jumpwait);
  EXPECT_FALSE(same_angle(x(0), 40));
  frames(1);
  const float pose[] = {40, -40, 80, -80};
  const int posed[] = {0, 1, 4, 5};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(same_angle(x(posed[i]), pose[i])) << "part " << posed[i];
  EXPECT_NEAR(height(2), -10.5f, 1e-4f);
  EXPECT_NEAR(height(3), -1, 1e-4f);
  frames(1);
  EXPECT_FALSE(walking());
  // Up and down again: no cycle while the jump lasts, the next one right after the landing.
  int airborne = 0;
  while (runner->jumpwait && airborne < 240) {
    frames(1);
    ++airborne;
    if (runner->jumpwait) {
      EXPECT_FALSE(walking());
    }
  }
  EXPECT_GT(airborne, 30);
  EXPECT_EQ(runner->jump, RPGPLAYER::kReady);
  EXPECT_LE(frames_until_walking(), 2);
}

TEST_F(RunnerWalkTest, AReleaseEndsTheCycleOneFrameAfterItsNextStepAndTheNextPushStartsFromTheStartPose) {
  hold(true);
  frames(1);
  frames(3);
  hold(false);
  frames(1);  // the idle pose, then the next step is still made...
  EXPECT_TRUE(walking());
  EXPECT_TRUE(same_angle(x(7), 7)) << "the knee's step on the idle pose";
  frames(1);  // ...and the cycle ends a frame later
  EXPECT_FALSE(walking());
  EXPECT_TRUE(runner->FastMove);
  // The idle pose is back the frame after the release.
  EXPECT_TRUE(same_angle(x(0), 20));
  EXPECT_TRUE(same_angle(x(4), 60));
  hold(true);
  frames(1);
  ASSERT_TRUE(walking());
  EXPECT_EQ(cycle_length(), 25);
}

TEST_F(RunnerWalkTest, WhilePausedTheRunnerNeitherWalksNorGathersPushes) {
  shell::variable::TIMESTOP = true;
  engine().time().time_scale = 0;
  hold(true);
  frames(30);
  EXPECT_FALSE(walking());
  EXPECT_TRUE(runner->rid->motion().push.empty());
  shell::variable::TIMESTOP = false;
  engine().time().time_scale = 1;
  frames(1);
  EXPECT_TRUE(walking());
}

}  // namespace
}  // namespace games::figures::testing
