// The human figure's endless loop: ten minutes of it starting every cycle
// from the same pose (on the figure alone, so that the long run stays quick
// under the sanitizers), a breath that always rises again, and lunges that
// put back the tilt and the elbow and hold the rest of the thrust.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/figures/art.hpp"
#include "games/figures/figures_fixture.hpp"
#include "games/figures/human_walk1.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/core/transform.hpp"

namespace games::figures::testing {
namespace {

using namespace platform;

struct Pose {
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
};

// The figure's rig under its parent, with no body, track, pad or camera, and
// its meshes off: nothing is drawn, and the long run is only the loop's.
void build_figure_alone(Scene& scene) {
  Object& figure = scene.create("pivot").create_child("figure");
  figure.transform().set_local_position({0, 9, 0});
  auto& walk = figure.add_component<Human_walk1>();
  walk.Y = 9;
  build_human_rig(figure, walk);
  for (MeshRenderer* mesh : figure.get_components_in_children<MeshRenderer>()) mesh->set_enabled(false);
}

class HumanLoopTest : public FiguresTest {
 protected:
  void SetUp() override {
    put_scene("figures-figure", build_figure_alone);
    load("figures-figure");
    walk = &component<Human_walk1>("figure");
  }
  std::vector<Transform*> joints() const {
    return {walk->HIZA,  walk->HIZI,  walk->MOMO, walk->KATA,   walk->head,  walk->HIZA1,           walk->MOMO1,
            walk->KATA1, walk->HIZI1, walk->BODY, walk->KOBUSI, walk->BODY1, &walk->transform(), parent()};
  }
  Transform* parent() const { return walk->transform().parent(); }
  // `rest` with the trunk and the lunging arm as a thrust leaves them.
  Pose holding_the_thrust(Pose rest) const {
    const std::vector<Transform*> all = joints();
    auto set = [&](Transform* joint, Vec3 euler) {
      const size_t i = static_cast<size_t>(std::find(all.begin(), all.end(), joint) - all.begin());
      rest.rotations[i] = Quat::euler(euler);
    };
    set(walk->BODY, {-10, 0, 0});
    set(walk->BODY1, {0, 0, 0});
    set(walk->KATA1, {90, 0, -140});
    return rest;
  }
  Pose pose() const {
    Pose p;
    for (Transform* j : joints()) {
      p.positions.push_back(j->local_position());
      p.rotations.push_back(j->local_rotation());
    }
    return p;
  }
  // Stops the loop, leaving the figure where it stands.
  void stop_loop() { walk->stop_all_routines(); }
  int run_to_end(const char* name, int limit = 600) {
    int n = 0;
    while (walk->routine_running(name) && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }

  Human_walk1* walk = nullptr;
};

// How far apart two rotations are, q and -q being the same one.
float turned_by(Quat a, Quat b) {
  auto apart = [](Quat p, Quat q) {
    return std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z) + std::fabs(p.w - q.w);
  };
  return std::min(apart(a, b), apart(a, Quat{-b.x, -b.y, -b.z, -b.w}));
}

::testing::AssertionResult same_pose(const Pose& a, const Pose& b) {
  for (size_t i = 0; i < a.positions.size(); ++i) {
    const Vec3 dp = a.positions[i] - b.positions[i];
    const float dq = turned_by(a.rotations[i], b.rotations[i]);
    if (dp.length() > 1e-5f || dq > 1e-5f)
      return ::testing::AssertionFailure() << "joint " << i << " moved by " << dp.length() << " and turned by " << dq;
  }
  return ::testing::AssertionSuccess();
}

// After the first lunge every cycle begins in one pose: the rest pose with the
// trunk and the lunging arm holding the thrust.
TEST_F(HumanLoopTest, TenMinutesOfCyclesEachBeginInTheSamePoseAndEachLungesInFull) {
  // The first cycle's first breath step is made in the load's frame.
  const Pose first = holding_the_thrust(pose());
  int cycles = 0;
  uint8_t status = walk->STATUS;
  float tilt = 0, deepest_tilt = 90;
  for (int frame = 1; frame < 10 * 60 * 60; ++frame) {
    frames(1);
    const Vec3 lean = parent()->local_euler_angles();
    tilt = std::max(tilt, lean.x < 180 ? lean.x : 0);
    if (status == Human_walk1::kMoving && walk->STATUS == Human_walk1::kIdling) {
      ++cycles;
      SCOPED_TRACE("cycle " + std::to_string(cycles));
      EXPECT_TRUE(same_pose(pose(), first));
      deepest_tilt = std::min(deepest_tilt, tilt);
      tilt = 0;
    }
    status = walk->STATUS;
  }
  // A cycle is 3 s of breaths, a 1 s hold and a lunge of 20 frames and 0.4 s.
  EXPECT_GE(cycles, 125);
  EXPECT_NEAR(deepest_tilt, 10, 0.01f) << "every lunge tilts the figure 10 degrees";
}

TEST_F(HumanLoopTest, ABreathCutShortInItsDownPhaseRisesAgainBeforeTheIdleEnds) {
  stop_loop();
  const Pose before = pose();
  walk->STATUS = Human_walk1::kIdling;
  walk->start_routine("Idle", walk->Idle());
  frames(7);  // three of the five steps down
  EXPECT_NEAR(walk->transform().local_position().y, before.positions[12].y - 0.3f, 1e-4f);
  walk->STATUS = Human_walk1::kMoving;
  const int rest = run_to_end("Idle");
  EXPECT_EQ(rest, 23) << "the breath's 30 frames";
  EXPECT_TRUE(same_pose(pose(), before));
}

// The end of a lunge puts back only the tilt and the elbow: the trunk and the
// arm hold the thrust (snapped back, the fencer dropped it in one frame), and
// the next wind-up turns the arm on from there, 7.5 and -15.5 degrees a frame,
// without a jump where its x passes 90.
TEST_F(HumanLoopTest, EveryLungeTiltsTenDegreesBendsTheElbowPutsBothBackAndHoldsTheThrust) {
  stop_loop();
  const Pose rest = pose();
  for (int lunge = 1; lunge <= 12; ++lunge) {
    SCOPED_TRACE("lunge " + std::to_string(lunge));
    const Vec3 arm = lunge == 1 ? Vec3{} : Vec3{90, 0, -140};
    const float elbow = walk->HIZI1->local_euler_angles().z;
    walk->start_routine("FencingR", walk->FencingR());
    for (int step = 1; step <= 10; ++step) {
      const Vec3 wound = arm + Vec3{7.5f, 0, -15.5f} * static_cast<float>(step);
      EXPECT_LT(turned_by(walk->KATA1->local_rotation(), Quat::euler(wound)), 1e-5f) << "wind-up step " << step;
      frames(1);
    }
    // Guard and thrust: the 0.3 s hold shows the lunge at its end.
    frames(6 + 10 - 1);
    EXPECT_NEAR(parent()->local_euler_angles().x, 10, 0.01f);
    EXPECT_NEAR(std::fmod(walk->HIZI1->local_euler_angles().z - elbow + 360, 360.0f), 35, 0.01f);
    const Pose thrust = pose();
    run_to_end("FencingR");
    EXPECT_TRUE(same_pose(pose(), holding_the_thrust(rest)));
    EXPECT_LT(turned_by(walk->KATA1->local_rotation(), thrust.rotations[7]), 1e-5f) << "the arm held";
  }
}

}  // namespace
}  // namespace games::figures::testing
