// The human figure's sequences that its loop never starts, started here one
// at a time on a figure whose loop is stopped.

#include <gtest/gtest.h>

#include <cmath>

#include "games/figures/figures_fixture.hpp"
#include "games/figures/human_walk1.hpp"
#include "platform/core/transform.hpp"

namespace games::figures::testing {
namespace {

using namespace platform;

// Euler angles that make the same turn.
::testing::AssertionResult turned(const Transform* joint, Vec3 want) {
  // Compares quaternions because different Euler angles can make the same turn, such as -10 and
  // 350 degrees.
  const Quat got = joint->local_rotation(), q = Quat::euler(want);
  // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
  // half the angle between the turns, so the limit below allows about 0.16 degrees.
  const float dot = std::fabs(got.x * q.x + got.y * q.y + got.z * q.z + got.w * q.w);
  if (dot > 1 - 1e-6f) return ::testing::AssertionSuccess();
  const Vec3 e = joint->local_euler_angles();
  return ::testing::AssertionFailure() << joint->object().name() << " stands at (" << e.x << ", " << e.y << ", " << e.z
                                       << "), not (" << want.x << ", " << want.y << ", " << want.z << ")";
}

class HumanPosesTest : public FiguresTest {
 protected:
  void SetUp() override {
    load("humanFigure");
    walk = &component<Human_walk1>("figure");
    // Must come before the joints are put back, or the loop would go on moving them during the
    // tests.
    walk->stop_all_routines();
    // Undo the first breath step, made in the load's frame.
    for (Transform* leg : {walk->MOMO, walk->HIZA, walk->MOMO1, walk->HIZA1}) leg->set_local_rotation({});
    walk->transform().set_local_position({0, walk->Y, 0});
  }
  Transform* parent() const { return walk->transform().parent(); }
  // Returns how many frames the routine took, counting the one in which it ended. The limit keeps
  // a routine that never ends from hanging the test, so a result of 600 can mean that it is still
  // running.
  int run(const char* name, Routine routine, int limit = 600) {
    walk->start_routine(name, std::move(routine));
    int n = 0;
    while (walk->routine_running(name) && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
  float height() const { return walk->transform().local_position().y; }

  Human_walk1* walk = nullptr;
};

TEST_F(HumanPosesTest, TheStanceAfterTheOtherLungeStandsTheFigureUprightAgain) {
  // The 30 degrees are there to show that the lunge sets the parent's whole turn: afterwards y is
  // 0, not 30.
  parent()->set_local_euler_angles({0, 30, 0});
  run("FencingL", walk->FencingL());
  EXPECT_TRUE(turned(parent(), {10, 0, 0})) << "the lunge tilts and leaves the tilt";
  EXPECT_TRUE(turned(walk->BODY, {-10, 0, 0}));
  EXPECT_EQ(run("FencingKAMAE", walk->FencingKAMAE()), 1);
  EXPECT_TRUE(turned(parent(), {0, 0, 0}));
  EXPECT_EQ(walk->transform().local_position(), (Vec3{0, walk->Y, 0}));
  EXPECT_TRUE(turned(walk->BODY, {0, 45, 0}));
  EXPECT_TRUE(turned(walk->head, {0, 80, 0}));
  EXPECT_TRUE(turned(walk->MOMO1, {15, 0, -15}));
  EXPECT_TRUE(turned(walk->HIZA, {0, 0, 25}));
  EXPECT_TRUE(turned(walk->HIZI1, {0, 0, -35}));
}

TEST_F(HumanPosesTest, TheDefaultPoseKeepsTheChestAndTheParentsTurn) {
  // Of these three angles just the y of 30 survives the default pose; x and z go back to 0.
  parent()->set_local_euler_angles({20, 30, 10});
  walk->BODY1->set_local_euler_angles({0, 12, 0});
  walk->transform().set_local_position({0, 3, 0});
  EXPECT_EQ(run("Def", walk->Def()), 1);
  EXPECT_NEAR(parent()->local_euler_angles().y, 30, 0.01f);
  EXPECT_TRUE(turned(parent(), {0, 30, 0}));
  EXPECT_TRUE(turned(walk->BODY1, {0, 12, 0}));
  EXPECT_TRUE(turned(walk->BODY, {0, -30, 0}));
  EXPECT_TRUE(turned(walk->MOMO, {0, 0, -40}));
  EXPECT_TRUE(turned(walk->HIZA, {0, 0, 38.5f}));
  EXPECT_EQ(walk->transform().local_position(), (Vec3{0, walk->Y, 0}));
  // Starts from the default pose just checked, so the parent's 30 degrees and the body's -30 are
  // there to be cleared.
  run("SwordSlash", walk->SwordSlash());
  for (const Transform* joint : {parent(), walk->head, walk->BODY, walk->KATA}) EXPECT_TRUE(turned(joint, {0, 0, 0}));
}

TEST_F(HumanPosesTest, TheSwordAttackRunsItsTwentyKeyframesInASecond) {
  // 60 frames make one second. The joints keep the last pose after the routine has ended, which is
  // what the checks below read.
  EXPECT_EQ(run("Sword", walk->Sword()), 60);
  EXPECT_TRUE(turned(walk->BODY, {0, -30, -20}));
  EXPECT_TRUE(turned(walk->KATA, {65, -50, -20}));
  EXPECT_TRUE(turned(walk->HIZI, {0, 0, -30}));
  EXPECT_TRUE(turned(walk->KOBUSI, {0, 0, 45}));
  EXPECT_TRUE(turned(walk->head, {5, 0, -5}));
  EXPECT_TRUE(turned(walk->HIZA1, {0, 90, 0}));
  EXPECT_TRUE(turned(parent(), {-5, 0, 5}));
}

TEST_F(HumanPosesTest, TheRunBendsTheKneeOnlyInItsFirstCycleAndEndsWhereItBegan) {
  const float start = height();
  // The run carries on while the status is moving, so this has to be set before it starts.
  walk->STATUS = Human_walk1::kMoving;
  walk->start_routine("RUN", walk->RUN());
  frames(4 + 5);  // the rest of the lean-in, then phase 2
  EXPECT_TRUE(turned(walk->HIZA1, {0, 0, 60}));
  EXPECT_TRUE(turned(walk->head, {0, 0, -15}));
  EXPECT_TRUE(turned(parent(), {0, 0, 15}));
  frames(36);  // to the end of the first cycle and the first step of the next
  EXPECT_TRUE(walk->IPPOME);
  // The rises and falls of a full cycle cancel out; a remainder would make the figure drift up or
  // down with each cycle.
  EXPECT_NEAR(height(), start, 1e-4f);
  // Phase 7 bent the knee again, and phase 2 does not bend it further.
  EXPECT_TRUE(turned(walk->HIZA1, {0, 0, 60}));
  // Finishes phase 2 of the second cycle; a repeated bend would have taken the knee past 60.
  frames(4);
  EXPECT_TRUE(turned(walk->HIZA1, {0, 0, 60}));
  // Idle at the end of phase 2: the run stops there.
  walk->STATUS = Human_walk1::kIdling;
  frames(1);
  EXPECT_FALSE(walk->routine_running("RUN"));
}

TEST_F(HumanPosesTest, AWalkCycleSwingsOneSideAndBringsItBack) {
  // Taken before the start, as the poses the cycle has to come back to.
  const Quat thigh = walk->MOMO->local_rotation(), shoulder = walk->KATA->local_rotation(),
             knee = walk->HIZA->local_rotation(), other = walk->MOMO1->local_rotation();
  // Started directly, not through `run`, because the walk does not end by itself and would use up
  // the frame limit.
  walk->start_routine("WALK", walk->WALK());
  frames(39);  // phases 1 and 2
  EXPECT_TRUE(turned(walk->MOMO, {0, 0, 40}));
  EXPECT_TRUE(turned(walk->HIZA, {0, 0, 60}));
  EXPECT_TRUE(turned(parent(), {0, 0, 5}));
  frames(120);
  const Transform* joints[] = {walk->MOMO, walk->KATA, walk->HIZA, walk->MOMO1};
  const Quat before[] = {thigh, shoulder, knee, other};
  for (int i = 0; i < 4; ++i) {
    const Quat q = joints[i]->local_rotation();
    // Looser than `turned`: this limit allows about half a degree between the start and the end of
    // the cycle.
    EXPECT_GT(std::fabs(q.x * before[i].x + q.y * before[i].y + q.z * before[i].z + q.w * before[i].w), 1 - 1e-5f)
        << joints[i]->object().name();
  }
  EXPECT_TRUE(walk->routine_running("WALK"));
}

}  // namespace
}  // namespace games::figures::testing
