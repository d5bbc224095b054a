/*
 * Checks a camera's projection in both directions, and which camera counts as the main one. The
 * fixture puts the camera at (0, 1, -10), looking along +z at a 1000 by 2000 screen, and the
 * expected numbers follow from that. Projected points carry the distance ahead of the camera in z,
 * which the way back to the world needs.
 */
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"

namespace platform {
namespace {

void expect_near(Vec3 a, Vec3 b, float tol = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

struct CameraFixture : ::testing::Test {
  Engine engine;
  Object& holder = engine.scene().create("cam");
  Camera& cam = holder.add_component<Camera>();
  CameraFixture() {
    engine.screen() = {1000, 2000};
    holder.transform().set_position({0, 1, -10});
  }
};

TEST_F(CameraFixture, PointAheadLandsAtTheViewportCentreWithItsDistance) {
  expect_near(cam.world_to_screen_point({0, 1, 0}), {500, 1000, 10});
  cam.rect = {0.5f, 0, 0.5f, 1};  // the right half
  // The right half's centre is at x = 500 + 250, and z = 5 lies 15 units ahead.
  expect_near(cam.world_to_screen_point({0, 1, 5}), {750, 1000, 15});
}

TEST_F(CameraFixture, TopOfTheFieldOfViewIsTheTopOfTheScreen) {
  float half = std::tan(30 * kDeg2Rad) * 10;  // 60 degrees vertical at 10 units
  expect_near(cam.world_to_screen_point({0, 1 + half, 0}), {500, 2000, 10});
  // Right is +x: the world is left-handed with +z forward.
  EXPECT_GT(cam.world_to_screen_point({1, 1, 0}).x, 500);
  EXPECT_LT(cam.world_to_screen_point({0, 1, -20}).z, 0);  // behind
}

TEST_F(CameraFixture, ScreenPointsRoundTripThroughRaysAndWorldPoints) {
  // A tilted and turned view, so that mixed-up axes or signs can't cancel out.
  holder.transform().set_euler_angles({20, 35, 0});
  for (bool ortho : {false, true}) {
    cam.orthographic = ortho;
    for (Vec3 world : {Vec3{0, 1, 0}, Vec3{3, -2, 4}, Vec3{-5, 6, 20}}) {
      Vec3 screen = cam.world_to_screen_point(world);
      expect_near(cam.screen_to_world_point(screen), world, 2e-3f);
      Ray ray = cam.screen_point_to_ray(screen.xy());
      Vec3 to = world - ray.origin;
      // Takes away the part of the vector that runs along the ray; what is left is the distance
      // from the ray to the point. This works only for a direction of length 1.
      EXPECT_NEAR((to - ray.direction * to.dot(ray.direction)).length(), 0, 2e-3f) << ortho;
    }
  }
}

TEST_F(CameraFixture, OrthographicSizeIsHalfTheHeight) {
  cam.orthographic = true;
  cam.orthographic_size = 4;
  // The point is 4 units above the camera, exactly the half height, so it lands on the top edge.
  expect_near(cam.world_to_viewport_point({0, 5, 0}), {0.5f, 1, 10});
  expect_near(cam.world_to_viewport_point({1, 1, 3}), {0.75f, 0.5f, 13});  // half width 2 at aspect 1/2
}

TEST_F(CameraFixture, MainCameraIsTheFirstEnabledTaggedOne) {
  // The fixture's own camera is enabled but has no tag, so it doesn't count.
  EXPECT_EQ(Camera::main(), nullptr);
  Object& other = engine.scene().create("main");
  other.set_tag(Camera::kMainCameraTag);
  Camera& tagged = other.add_component<Camera>();
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace platform
