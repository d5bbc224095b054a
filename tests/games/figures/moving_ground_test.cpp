// The six moving-ground patterns, one piece each in a scene of their own,
// at the frames where their strokes end (the first move happens in the
// piece's first frame), and with the game paused.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "games/figures/figures_fixture.hpp"
#include "games/figures/mo_ve_eath.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"

namespace games::figures::testing {
namespace {

using namespace platform;

constexpr float kLiftWait = 0.5f;

// Piece "piece N" with pattern N starts at (100 N, 0, 0), tilted so that the turntables' reset shows.
void build_pieces(Scene& scene) {
  for (int num = 0; num <= 6; ++num) {
    Object& piece = scene.create("piece " + std::to_string(num));
    piece.transform().set_position({100.0f * static_cast<float>(num), 0, 0});
    piece.transform().set_euler_angles({10, 0, 5});
    auto& moving = piece.add_component<MoVeEath>();
    moving.num = static_cast<uint8_t>(num);
    moving.StartwaitTime = kLiftWait;
  }
}

class MovingGroundTest : public FiguresTest {
 protected:
  void SetUp() override { put_scene("figures-pieces", build_pieces); }
  // Runs to the end of frame n since the load (the load's own frame is frame 1).
  void to_frame(int n) {
    frames(n - frame_);
    frame_ = n;
  }
  Vec3 moved(int num) {
    return find("piece " + std::to_string(num)).transform().position() - Vec3{100.0f * static_cast<float>(num), 0, 0};
  }
  float turn(int num) { return find("piece " + std::to_string(num)).transform().euler_angles().y; }
  void start() {
    load("figures-pieces");
    frame_ = 1;
  }

 private:
  int frame_ = 0;
};

void expect_at(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 0.01f) << what;
  EXPECT_NEAR(got.y, want.y, 0.01f) << what;
  EXPECT_NEAR(got.z, want.z, 0.01f) << what;
}

TEST_F(MovingGroundTest, EachPatternReachesTheEndsOfItsStrokesOnItsFrame) {
  start();
  struct Mark {
    int frame;
    int num;
    Vec3 offset;
  };
  // Slides pause 1 s (60 frames) at each end; the lift starts after its 0.5 s (frame 31).
  const Mark marks[] = {
      {50, 0, {0, 0, -10}},   {50, 1, {-10, 0, 0}},  {75, 5, {0, 40.5f, 0}},  {85, 5, {0, 45, 0}},
      {150, 0, {0, 0, 10}},   {150, 1, {10, 0, 0}},  {205, 0, {0, 0, 10}},    {285, 5, {-100, 45, 0}},
      {300, 2, {60, 0, 0}},   {330, 0, {0, 0, -10}}, {330, 5, {-100, 4.5f, 0}}, {340, 5, {-100, 0, 0}},
      {355, 2, {60, 0, 0}},   {540, 5, {0, 0, 0}},   {700, 2, {0, 0, 0}},
  };
  for (const Mark& m : marks) {
    to_frame(m.frame);
    expect_at(moved(m.num), m.offset, "pattern " + std::to_string(m.num) + " at frame " + std::to_string(m.frame));
    expect_at(moved(6), {}, "pattern 6 stays");
  }
}

TEST_F(MovingGroundTest, TheTurntablesTurnHalfADegreeOneWayAndADegreeTheOtherUpright) {
  start();
  to_frame(90);
  EXPECT_NEAR(turn(3), 45, 0.01f);
  EXPECT_NEAR(turn(4), 270, 0.01f);
  const Vec3 e = find("piece 3").transform().euler_angles();
  EXPECT_NEAR(e.x, 0, 1e-4f);
  EXPECT_NEAR(e.z, 0, 1e-4f);
  to_frame(360);
  const float full = turn(4);
  EXPECT_LT(std::min(full, 360 - full), 0.05f) << "one full turn, at " << full;
}

TEST_F(MovingGroundTest, APauseHoldsTheWaitsInGameTimeWhileTheFrameStepsGoOn) {
  start();
  engine().time().time_scale = 0;
  to_frame(400);
  expect_at(moved(0), {0, 0, 10}, "the slider holds at its far end");
  expect_at(moved(5), {}, "the lift never begins");
  EXPECT_NEAR(turn(3), 200, 0.01f);
  engine().time().time_scale = 1;
}

}  // namespace
}  // namespace games::figures::testing
