// Integration, drag, force modes, constant force, freezes, kinematic pushes and sleep.
#include <gtest/gtest.h>

#include "platform/physics3d/physics3d_fixture.hpp"
#include "platform/physics3d/constant_force.hpp"

namespace platform::testing {
namespace {

// Checks 3D rigid body motion against values worked out from the step formulas. Tests build their
// own Physics3D, add bodies with ball, box or make, set velocities, pushes or transforms from
// code, advance with steps and read the body and its transform. Pushes are queued and take effect
// in the next step, whereas a velocity set from code can be read at once. A step lasts 0.02 s.
constexpr float dt = Time::kFixedDelta;

TEST(Motion3D, FallForOneSecondLandsWhereSemiImplicitEulerSays) {
  Physics3D p;
  Rigidbody& b = p.ball("ball", {0, 100, 0});
  p.steps(50);
  // v_n = n g dt, y_n = y0 + g dt^2 n (n + 1) / 2
  EXPECT_NEAR(b.transform().position().y, 100 - 9.81f * dt * dt * 50 * 51 / 2, 1e-3);
  EXPECT_NEAR(b.velocity().y, -9.81f * 50 * dt, 1e-4);
  // One call of steps(1) has to mean one world step, or the formulas above would count the wrong
  // n.
  EXPECT_EQ(p.world.step_count(), 50);
}

TEST(Motion3D, DragFollowsTheStepFormula) {
  struct Case { float drag; float expected_speed; };
  // The speed is multiplied by 1 - drag * dt and never drops below zero: drag 0.1 turns 5 into
  // 4.99, while drag 10000 gives a factor of -199 and so a full stop.
  for (Case c : {Case{10000, 0}, Case{0.1f, 5 * (1 - 0.1f * dt)}, Case{0, 5}}) {
    Physics3D p;
    Rigidbody& b = p.ball("ball", {0, 0, 0});
    b.set_use_gravity(false);
    b.set_drag(c.drag);
    b.set_velocity({5, 0, 0});
    p.steps(1);
    EXPECT_NEAR(b.velocity().x, c.expected_speed, 1e-5) << "drag " << c.drag;
    // Position advances with the speed already reduced by drag: 4.99 * 0.02 = 0.0998, not 0.1.
    EXPECT_NEAR(b.transform().position().x, c.expected_speed * dt, 1e-5) << "drag " << c.drag;
  }
}

TEST(Motion3D, EachForceModeChangesVelocityAtTheNextStepNotBefore) {
  struct Case { ForceMode mode; float dv; };
  // 2 kg, a push of 10 along x.
  for (Case c : {Case{ForceMode::force, 10 / 2.0f * dt}, Case{ForceMode::acceleration, 10 * dt},
                 Case{ForceMode::impulse, 10 / 2.0f}, Case{ForceMode::velocity_change, 10}}) {
    Physics3D p;
    Rigidbody& b = p.ball("ball", {0, 0, 0}, 0.5f, 2);
    b.set_use_gravity(false);
    b.add_force({10, 0, 0}, c.mode);
    EXPECT_EQ(b.velocity().x, 0) << "before the step, mode " << static_cast<int>(c.mode);
    p.steps(1);
    EXPECT_NEAR(b.velocity().x, c.dv, 1e-5) << "mode " << static_cast<int>(c.mode);
    // With gravity off, a second step would double the velocity if the push were not cleared after
    // use.
    p.steps(1);
    EXPECT_NEAR(b.velocity().x, c.dv, 1e-5) << "a push acts once, mode " << static_cast<int>(c.mode);
  }
}

TEST(Motion3D, TorqueTurnsByTheInverseInertia) {
  Physics3D p;
  Rigidbody& b = p.ball("ball", {0, 0, 0}, 1, 2);  // solid sphere: I = 2/5 m r^2 = 0.8
  b.set_use_gravity(false);
  // Angular drag would take a little off the spin and spoil the expected 4 / 0.8 = 5.
  b.set_angular_drag(0);
  b.add_torque({0, 4, 0}, ForceMode::impulse);
  p.steps(1);
  EXPECT_NEAR(b.angular_velocity().y, 4 / 0.8f, 1e-3);
}

TEST(Motion3D, ConstantForceAcceleratesInWorldAndBodyAxes) {
  Physics3D p;
  Rigidbody& b = p.ball("ball", {0, 0, 0}, 0.5f, 2);
  b.set_use_gravity(false);
  b.transform().set_euler_angles({0, 90, 0});  // own z is world x
  auto& push = b.object().add_component<ConstantForce>();
  push.force = {0, 4, 0};
  push.relative_force = {0, 0, 6};
  p.steps(10);
  // Ten steps of 4 / 2 * 0.02 give 0.4 along world y; the body's own z force gives 6 / 2 * 0.02 *
  // 10 = 0.6 along world x.
  EXPECT_NEAR(b.velocity().y, 4 / 2.0f * dt * 10, 1e-4);
  EXPECT_NEAR(b.velocity().x, 6 / 2.0f * dt * 10, 1e-4);
  EXPECT_NEAR(b.velocity().z, 0, 1e-4);
}

TEST(Motion3D, FreezesHoldPositionAndRotationAxes) {
  Physics3D p;
  Rigidbody& b = p.ball("ball", {1, 2, 3});
  // Gravity stays on, so the y freeze has to hold against it as well as against the velocity set
  // below.
  b.set_constraints(freeze_position_y | freeze_position_z | freeze_rotation);
  b.set_velocity({1, 1, 1});
  b.set_angular_velocity({3, 3, 3});
  p.steps(20);
  Vec3 at = b.transform().position();
  // Frozen axes are compared exactly, since even a tiny drift would break the rule; the free x
  // axis moves 20 * 0.02 = 0.4.
  EXPECT_EQ(at.y, 2);
  EXPECT_EQ(at.z, 3);
  EXPECT_NEAR(at.x, 1 + 20 * dt, 1e-4);
  EXPECT_EQ(b.transform().rotation(), Quat::identity());
}

TEST(Motion3D, KinematicBodyMovedByCodePushesADynamicOne) {
  Physics3D p;
  p.world.set_gravity({});
  Object& paddle = p.make("paddle", {0, 0, 0});
  paddle.add_component<BoxCollider>();
  paddle.add_component<Rigidbody>().set_kinematic(true);
  Rigidbody& ball = p.ball("ball", {1.2f, 0, 0});
  for (int i = 0; i < 30; ++i) {
    // The move comes before the step, so the step sees the paddle travel 0.1 in 0.02 s, or 5 units
    // a second. The paddle ends at 3, past the ball's start at 1.2, so it would overrun a ball
    // that was not pushed.
    paddle.transform().translate({0.1f, 0, 0});
    p.steps(1);
  }
  EXPECT_NEAR(paddle.transform().position().x, 3, 1e-4) << "kinematic bodies go where code puts them";
  EXPECT_GT(ball.transform().position().x, paddle.transform().position().x + 0.9f) << "the ball was pushed ahead";
  EXPECT_GT(ball.velocity().x, 0);
}

// A body turned kinematic, or hidden, and then set free again starts at rest:
// neither the velocity of its last flight nor a push still waiting carries over,
// while a velocity given after the switch still counts.
TEST(Motion3D, KinematicOrHiddenBodiesStartAgainAtRest) {
  struct Case { const char* name; void (*pause)(Rigidbody&); void (*resume)(Rigidbody&); };
  for (const Case& c : {Case{"kinematic", [](Rigidbody& b) { b.set_kinematic(true); },
                             [](Rigidbody& b) { b.set_kinematic(false); }},
                        Case{"hidden", [](Rigidbody& b) { b.object().set_active(false); },
                             [](Rigidbody& b) { b.object().set_active(true); }}}) {
    Physics3D p;
    p.world.set_gravity({});
    Rigidbody& b = p.ball("ball", {0, 0, 0});
    b.set_velocity({3, 2, 1});
    b.set_angular_velocity({0, 0, 2});
    p.steps(5);
    // Both a push and a torque are left waiting, so the pause has to drop the linear and the
    // angular queue.
    b.add_force({0, 50, 0}, ForceMode::impulse);
    b.add_torque({0, 5, 0}, ForceMode::impulse);
    c.pause(b);
    p.steps(2);
    // Five steps have moved and turned the ball; resetting the pose lets the checks below compare
    // exactly with the origin and identity.
    b.transform().set_position({0, 0, 0});
    b.transform().set_rotation(Quat::identity());
    c.resume(b);
    EXPECT_EQ(b.velocity(), (Vec3{0, 0, 0})) << c.name;
    EXPECT_EQ(b.angular_velocity(), (Vec3{0, 0, 0})) << c.name;
    p.steps(10);
    EXPECT_EQ(b.transform().position(), (Vec3{0, 0, 0})) << c.name;
    EXPECT_EQ(b.transform().rotation(), Quat::identity()) << c.name;
    b.set_velocity({0, 1, 0});
    p.steps(1);
    EXPECT_NEAR(b.transform().position().y, dt, 1e-6) << c.name;
  }
}

TEST(Motion3D, ACodeMoveOfAParentCarriesItsBodyAtTheNextStep) {
  Physics3D p;
  Object& holder = p.make("holder", {0, 0, 0});
  Object& child = holder.create_child("ball");
  child.add_component<SphereCollider>();
  Rigidbody& b = child.add_component<Rigidbody>();
  b.set_use_gravity(false);
  // This first step runs with the parent at the origin, so the next one must take up the new pose
  // of the child instead of writing the old one back.
  p.steps(1);
  holder.transform().set_position({5, 0, 0});
  p.steps(1);
  EXPECT_NEAR(child.transform().position().x, 5, 1e-5);
}

TEST(Motion3D, RestingBodyFallsAsleepAfterPointFourSecondsAndWakesWhenPushed) {
  Physics3D p;
  p.box("ground", {0, -0.5f, 0}, {10, 1, 10});
  Rigidbody& b = p.ball("ball", {0, 0.5f, 0});
  b.set_sleep_threshold(0.005f);
  int asleep_at = -1;
  // The loop ends at the first step that finds the ball asleep. If it never sleeps, asleep_at
  // stays -1 and the assertion below ends the test.
  for (int i = 1; i <= 100 && asleep_at < 0; ++i) {
    p.steps(1);
    if (b.is_sleeping()) asleep_at = i;
  }
  ASSERT_GT(asleep_at, 0);
  // 0.4 s is 20 steps of 0.02 s; the upper limit of 30 allows up to ten more for settling on the
  // ground.
  EXPECT_GE(asleep_at, 20) << "not before 0.4 s below the threshold";
  EXPECT_LE(asleep_at, 30);
  Vec3 rest = b.transform().position();
  p.steps(20);
  EXPECT_EQ(b.transform().position(), rest) << "asleep means exactly still";
  b.set_velocity({1, 0, 0});
  // Setting a velocity wakes the body at once, before any step.
  EXPECT_FALSE(b.is_sleeping());
  p.steps(1);
  EXPECT_GT(b.transform().position().x, rest.x);
}

TEST(Motion3D, AHighSleepThresholdStopsASlowBallSooner) {
  Physics3D p;
  p.world.set_gravity({});
  Rigidbody& b = p.ball("ball", {0, 0, 0});
  b.set_sleep_threshold(5);  // 1/2 v^2 = 2 < 5
  b.set_velocity({2, 0, 0});
  // Twenty steps are exactly 0.4 s, so the ball has to count as slow from the first step, although
  // it is moving at 2 units a second.
  p.steps(20);
  EXPECT_TRUE(b.is_sleeping());
  // Falling asleep also clears the velocity, which nothing else here would slow to exactly zero.
  EXPECT_EQ(b.velocity(), Vec3{});
}

}  // namespace
}  // namespace platform::testing
