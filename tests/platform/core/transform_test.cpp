// Euler angles (z, then x, then y; read back in [0, 360)) and parent/child poses.

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"

namespace platform {
namespace {

// Absolute tolerance for one component. Tests that chain several turns or go through a matrix pass
// a looser one.
constexpr float kTol = 1e-4f;

void expect_near(Vec3 got, Vec3 want, float tol = kTol) {
  EXPECT_NEAR(got.x, want.x, tol);
  EXPECT_NEAR(got.y, want.y, tol);
  EXPECT_NEAR(got.z, want.z, tol);
}

// Same rotation, whatever the quaternion's sign.
void expect_same_rotation(Quat a, Quat b) {
  // q and -q stand for one rotation, so unit quaternions that agree give a dot product of 1 or -1,
  // and fabs accepts both. The dot is the cosine of half the angle between them, which is flat
  // near 1: the 1e-5 tolerance still lets about half a degree through.
  float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

TEST(EulerTest, TurnsAboutZThenXThenY) {
  struct Case {
    Vec3 euler, v, expected;
  };
  // In the first three cases right-angle turns land on a plain axis, and swapping the two turns
  // would land on another. For {90, 90, 0}, y first would leave up alone and x would then end at
  // forward, not right.
  const Case cases[] = {
      {{90, 90, 0}, Vec3::up(), {1, 0, 0}},     // x takes up to forward, then y takes forward to right
      {{0, 90, 90}, Vec3::right(), {0, 1, 0}},  // z takes right to up, which y keeps
      {{90, 0, 90}, Vec3::right(), {0, 0, 1}},  // z takes right to up, x takes up to forward
      {{0, 0, 0}, {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    // The checks run inside a helper, so without this trace a failure would not say which angles
    // it belongs to.
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    expect_near(Quat::euler(c.euler) * c.v, c.expected);
  }
}

TEST(EulerTest, AnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 set, read;
  };
  // With x at 90, y and z turn about the same line, so just their difference survives: {90, 30,
  // 40} reads back as y = 30 - 40 = -10, which is 350, and z = 0. For -0.00001, adding 360 in
  // float rounds to 360 itself, outside the half-open range, so 0 is the expected reading.
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}},        {{-30, -45, -60}, {330, 315, 300}},
      {{10, 370, 720}, {10, 10, 0}},       {{0, 180, 0}, {0, 180, 0}},
      {{0, -0.00001f, 0}, {0, 0, 0}},      {{80, 200, 300}, {80, 200, 300}},
      {{90, 30, 0}, {90, 30, 0}},          {{270, 30, 0}, {270, 30, 0}},  // straight down and up
      {{90, 30, 40}, {90, 350, 0}},        {{89.9f, 30, 40}, {89.9f, 30, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
    Vec3 got = Quat::euler(c.set).euler_angles();
    expect_near(got, c.read, 5e-3f);  // a float quaternion holds angles near a pole to about this
  }
  Random random(5);
  for (int i = 0; i < 2000; ++i) {
    // Braces evaluate the three calls from left to right, so x, y and z take their numbers in a
    // fixed order. Two full turns either way exercise the wrapping as well.
    Vec3 e{random.range(-720.0f, 720.0f), random.range(-720.0f, 720.0f), random.range(-720.0f, 720.0f)};
    Quat q = Quat::euler(e);
    Vec3 back = q.euler_angles();
    for (float a : {back.x, back.y, back.z}) {
      // ASSERT ends the test at the first bad angle, where EXPECT could repeat the failure
      // thousands of times.
      ASSERT_GE(a, 0.0f);
      ASSERT_LT(a, 360.0f);
    }
    // Rotations are compared, not angles, because x past 90 reads back as another triple for the
    // same pose: {100, 0, 0} comes back as {80, 180, 180}.
    expect_same_rotation(Quat::euler(back), q);
  }
}

// Members are built in the order they are declared, so the engine must come before the objects
// made in its scene, and the parent before its child.
class TransformTest : public testing::Test {
 protected:
  Engine engine;
  Object& parent = engine.scene().create("parent");
  Object& child = parent.create_child("child");
};

TEST_F(TransformTest, ChildPoseFollowsItsParent) {
  parent.transform().set_local_position({10, 0, 0});
  parent.transform().set_local_euler_angles({0, 90, 0});
  parent.transform().set_local_scale({2, 2, 2});
  child.transform().set_local_position({1, 0, 0});
  child.transform().set_local_euler_angles({0, 45, 0});
  child.transform().set_local_scale({1, 3, 1});

  // Scale acts first, then rotation, then position: (1, 0, 0) doubles to (2, 0, 0), the 90 degree
  // turn about y takes it to (0, 0, -2), and the parent's position makes it (10, 0, -2).
  expect_near(child.transform().position(), {10, 0, -2});
  expect_near(child.transform().euler_angles(), {0, 135, 0}, 1e-3f);
  expect_near(child.transform().lossy_scale(), {2, 6, 2});
  expect_near(child.transform().forward(), Quat::euler(0, 135, 0) * Vec3::forward());

  child.transform().set_position({10, 0, 4});
  // Setting a world position solves backwards for the local one: (10, 0, 4) less the parent's
  // position is (0, 0, 4), undoing the turn gives (-4, 0, 0), and dividing by the scale of 2 gives
  // (-2, 0, 0).
  expect_near(child.transform().local_position(), {-2, 0, 0});
  child.transform().set_euler_angles({0, 30, 0});
  // The parent already turns 90 about y, so the local angle is 30 - 90 = -60, read back as 300.
  expect_near(child.transform().local_euler_angles(), {0, 300, 0}, 1e-3f);

  Vec3 p{3, -1, 7};
  expect_near(child.transform().inverse_transform_point(child.transform().transform_point(p)), p, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  parent.transform().set_local_position({5, 1, 0});
  parent.transform().set_local_euler_angles({0, 0, 90});
  Object& other = engine.scene().create("other");
  other.transform().set_local_position({0, 4, 0});
  other.transform().set_local_scale({2, 2, 2});
  child.transform().set_local_position({1, 0, 0});
  Vec3 world = child.transform().position();
  Quat rotation = child.transform().rotation();

  // The default keeps the world pose, so the local one is recomputed. The child stands at (5, 2,
  // 0), and under a parent at (0, 4, 0) with scale 2 that becomes (5, -2, 0) / 2 = (2.5, -1, 0).
  child.transform().set_parent(&other.transform());
  expect_near(child.transform().position(), world);
  expect_same_rotation(child.transform().rotation(), rotation);
  expect_near(child.transform().lossy_scale(), {1, 1, 1});
  EXPECT_EQ(parent.transform().child_count(), 0);
  EXPECT_EQ(other.find_child("child"), &child);

  expect_near(child.transform().local_position(), {2.5f, -1, 0});

  // Passing false keeps the local numbers and lets the world pose jump: the parent's quarter turn
  // takes (2.5, -1) to (1, 2.5), and adding (5, 1) gives (6, 3.5).
  child.transform().set_parent(&parent.transform(), false);
  expect_near(child.transform().local_position(), {2.5f, -1, 0});
  expect_near(child.transform().position(), {6, 3.5f, 0});

  // A parent cannot become its own descendant's child.
  parent.transform().set_parent(&child.transform());
  // The request is refused and the parent stays a root; accepting it would close a loop in the
  // hierarchy.
  EXPECT_EQ(parent.transform().parent(), nullptr);
}

// The cached world matrix agrees with the pose the transform reports.
void expect_matrix_places(const Transform& t, Vec3 local_point) {
  expect_near(t.world_matrix().transform_point(local_point), t.transform_point(local_point), 1e-3f);
}

TEST_F(TransformTest, MovingAParentMovesTheCachedWorldMatrixOfEveryChild) {
  Object& grandchild = child.create_child("grandchild");
  child.transform().set_local_position({1, 0, 0});
  grandchild.transform().set_local_position({0, 2, 0});
  const Transform* all[] = {&parent.transform(), &child.transform(), &grandchild.transform()};
  // This first read fills the caches. Without it the later checks could pass on matrices computed
  // for the first time after the move.
  for (const Transform* t : all) expect_matrix_places(*t, {1, 1, 1});
  uint64_t before[3];
  for (int i = 0; i < 3; ++i) before[i] = all[i]->world_version();
  // Reading the matrices again changes nothing.
  for (const Transform* t : all) t->world_matrix();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(all[i]->world_version(), before[i]);

  parent.transform().set_local_position({10, 0, 0});
  parent.transform().rotate({0, 90, 0});
  parent.transform().set_local_scale({2, 1, 2});
  // A move of the parent must change the version of its descendants too, so a holder of an old
  // version can tell that its matrix is stale.
  for (int i = 0; i < 3; ++i) EXPECT_NE(all[i]->world_version(), before[i]) << i;
  for (const Transform* t : all) expect_matrix_places(*t, {1, 1, 1});
  expect_near(grandchild.transform().world_matrix().transform_point({}), grandchild.transform().position());

  // A child's own move leaves its parent's matrix as it was.
  uint64_t parent_version = parent.transform().world_version();
  child.transform().set_local_euler_angles({0, 0, 30});
  EXPECT_EQ(parent.transform().world_version(), parent_version);
  expect_matrix_places(grandchild.transform(), {1, 0, 0});

  // Moved under another parent, the grandchild follows that one.
  Object& other = engine.scene().create("other");
  other.transform().set_local_position({0, -5, 0});
  grandchild.transform().set_parent(&other.transform(), false);
  expect_matrix_places(grandchild.transform(), {0, 0, 0});
  other.transform().set_local_position({0, 5, 0});
  // The matrix was read under the new parent just before this second move, so agreement here means
  // that parent's changes reach the grandchild's cache.
  expect_matrix_places(grandchild.transform(), {0, 0, 0});
}

}  // namespace
}  // namespace platform
