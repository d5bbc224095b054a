// Stepping a copy of the world for a flight preview, and run-to-run sameness.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/physics3d/constant_force.hpp"
#include "platform/physics3d/physics3d_fixture.hpp"

namespace platform::testing {
namespace {

// A small course: ground, a wall, a static trigger, a rolling ball and a resting one.
struct Course : Physics3D {
  // The base Physics3D is built before these references, which is what lets the initialiser list
  // call ball() and box() already.
  Rigidbody& shot;
  Rigidbody& other;
  ContactLog& zone_log;
  Course()
      : shot(ball("shot", {0, 0.5f, 0})),
        other(ball("other", {4, 0.5f, 0})),
        zone_log(box("zone", {2, 0.5f, 0}, {1, 2, 2}, true).object().add_component<ContactLog>()) {
    box("ground", {0, -0.5f, 0}, {40, 1, 40});
    box("wall", {8, 1, 0}, {1, 2, 10});
    shot.set_angular_drag(2);
  }
};

// The zone spans x from 1.5 to 2.5, so a path ending beyond 2.5 has crossed it, and the unchanged
// event count really tests that the copy runs no hooks. The path holds 31 points: the start and
// one for each step.
TEST(Preview3D, ThirtyStepsLeaveTheGameWorldAsItWas) {
  Course c;
  c.steps(5);
  Vec3 shot_at = c.shot.transform().position(), other_at = c.other.transform().position();
  Vec3 shot_v = c.shot.velocity();
  int64_t steps = c.world.step_count();
  size_t events = c.zone_log.events.size();
  std::vector<Vec3> path = c.world.preview_path(c.shot, 30, {8, 0, 0}, ForceMode::impulse);
  ASSERT_EQ(path.size(), 31u);
  EXPECT_EQ(path.front(), shot_at);
  EXPECT_GT(path.back().x, 2.5f) << "the preview's shot flew through the zone";
  EXPECT_EQ(c.shot.transform().position(), shot_at);
  EXPECT_EQ(c.other.transform().position(), other_at);
  EXPECT_EQ(c.shot.velocity(), shot_v);
  EXPECT_EQ(c.world.step_count(), steps);
  EXPECT_EQ(c.zone_log.events.size(), events) << "no hook ran";
  // add_force waits for the next step, so an impulse left behind by the preview would become
  // visible only after this one.
  c.steps(1);
  EXPECT_NEAR(c.shot.transform().position().x, shot_at.x, 1e-4) << "no push waits in the game world";
}

TEST(Preview3D, PathMatchesTheGameWorldPlayingTheSameShot) {
  Course c;
  c.steps(3);
  std::vector<Vec3> path = c.world.preview_path(c.shot, 30, {6, 0, 0}, ForceMode::impulse);
  c.shot.add_force({6, 0, 0}, ForceMode::impulse);
  // path[0] is the position before the shot, so path[i] pairs with the game world after i steps.
  for (int i = 1; i <= 30; ++i) {
    c.steps(1);
    EXPECT_NEAR(c.shot.transform().position().x, path[i].x, 1e-3) << "step " << i;
  }
}

// Hashes the raw bits of positions and rotations, with no tolerance: a change in the last bit of a
// single float gives another result. The order of the bodies counts too.
uint64_t hash_positions(const std::vector<Rigidbody*>& bodies) {
  uint64_t h = 1469598103934665603ull;
  for (Rigidbody* b : bodies) {
    Vec3 p = b->transform().position();
    Quat q = b->transform().rotation();
    float f[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
    unsigned char bytes[sizeof f];
    std::memcpy(bytes, f, sizeof f);
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
  }
  return h;
}

// Builds a fresh world on each call and steps it for 300 * 0.02 = 6 s, so that small differences
// have time to grow through many contacts.
uint64_t run_pile() {
  Physics3D p;
  p.box("ground", {0, -0.5f, 0}, {30, 1, 30});
  std::vector<Rigidbody*> bodies;
  // The offsets repeat after 3 and 4 balls, so the twelve columns all differ and the balls strike
  // off centre. The 1.1 spacing exceeds the diameter of 1, so none overlap at the start.
  for (int i = 0; i < 12; ++i) {
    Rigidbody& b =
        p.ball(std::string("b").append(std::to_string(i)), {0.3f * (i % 3), 1.0f + i * 1.1f, 0.2f * (i % 4)});
    b.set_drag(0.1f);
    bodies.push_back(&b);
  }
  Object& cube = p.make("cube", {1, 6, 1});
  cube.transform().set_euler_angles({30, 40, 10});
  cube.add_component<BoxCollider>();
  Rigidbody& cube_body = cube.add_component<Rigidbody>();
  cube.add_component<ConstantForce>().torque = {0, 1, 0};
  bodies.push_back(&cube_body);
  p.steps(300);
  return hash_positions(bodies);
}

// The three runs share one process, so state left over from an earlier run would change a later
// hash.
TEST(Preview3D, AFixedSceneSteppedThreeHundredTimesEndsTheSameEveryRun) {
  uint64_t first = run_pile();
  EXPECT_EQ(run_pile(), first);
  EXPECT_EQ(run_pile(), first);
}

}  // namespace
}  // namespace platform::testing
