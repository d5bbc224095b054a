// The follow cameras on their objects: the kart camera over a kart in the
// scene, held still during the tutorial's turn, and the top-down twin over a
// car of the plane, kept in front of its near plane.

#include <gtest/gtest.h>

#include "games/racing/camera3d.hpp"
#include "games/racing/camera_script.hpp"
#include "games/racing/kart_fixture.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "shell/variable.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;
using shell::variable;

class FollowCameras : public KartTest {};

TEST_F(FollowCameras, TheKartCameraLeadsTheKartByTheBandOfItsHeading) {
  load("cart3Dver1.0");
  variable::MatchPoint = 2;
  Transform& kart = find("raceCarGreen").transform();
  kart.set_euler_angles({0, 0, 0});
  auto& follow = component<camera3D>("Camera3D0");
  follow.set_enabled(true);
  Transform& cam = find("Camera3D0").transform();
  float height = cam.position().y;
  frames(67);
  EXPECT_NEAR(cam.position().z, kart.position().z - 2.01f, 1e-3);
  EXPECT_NEAR(cam.position().x, kart.position().x - 0.03f, 1e-3);
  EXPECT_EQ(cam.position().y, height);

  kart.set_euler_angles({0, 270, 0});
  frames(200);
  EXPECT_NEAR(cam.position().x, kart.position().x + 3, 0.031f);
  EXPECT_NEAR(cam.position().z, kart.position().z, 1e-3);

  // The tutorial's demonstration turn: the camera stays where it is.
  variable::MatchPoint = 21;
  Vec3 held = cam.position();
  kart.set_euler_angles({0, 90, 0});
  kart.set_position(kart.position() + Vec3{5, 0, 5});
  frames(30);
  EXPECT_EQ(cam.position(), held);
}

TEST_F(FollowCameras, APauseLeavesNoStepsWaitingBehind) {
  load("cart3Dver1.0");
  variable::MatchPoint = 2;
  component<camera3D>("Camera3D0").set_enabled(true);
  component<camera3D>("Camera3D1").set_enabled(true);
  frames(2);
  size_t running = engine().routines().running_count();
  engine().time().time_scale = 0;
  frames(120);
  EXPECT_EQ(engine().routines().running_count(), running);
  engine().time().time_scale = 1;
}

// A car of the plane and its camera, as the top-down race places them.
class TopDownCamera : public KartTest {
 protected:
  void SetUp() override {
    load("cart3DEasy2");
    Scene& scene = engine().scene();
    car = &scene.create("car1");
    car->transform().set_position({3, 4, 0});
    Object& view = scene.create("topDownCamera");
    view.transform().set_position({0, 0, -10});
    cam = &view.add_component<Camera>();
    follow = &view.add_component<camera_script>();
    follow->car = car;
  }
  Object* car = nullptr;
  Camera* cam = nullptr;
  camera_script* follow = nullptr;
};

TEST_F(TopDownCamera, ItLeadsTheCarByItsZAngleWithFinerSteps) {
  car->transform().set_euler_angles({0, 0, 90});
  frames(1);
  EXPECT_NEAR(follow->X, 0.005f, 1e-6);
  frames(100);
  EXPECT_NEAR(follow->X, 0.25f, 0.006f);
  Vec3 at = cam->transform().position();
  EXPECT_NEAR(at.x, 3 - follow->X, 1e-4);
  EXPECT_NEAR(at.y, 4 + follow->Y, 1e-4);
  EXPECT_EQ(at.z, -10);  // its own distance from the plane
}

TEST_F(TopDownCamera, ItNeverSitsOnThePlaneItFilmsAndFollowsOnlyTheTwoCars) {
  cam->transform().set_position({0, 0, 0});
  frames(1);
  EXPECT_LT(cam->transform().position().z, -cam->near_clip);
  car->set_name("ball");
  cam->transform().set_position({7, 7, -10});
  frames(5);
  EXPECT_EQ(cam->transform().position(), (Vec3{7, 7, -10}));
}

}  // namespace
}  // namespace games::racing::testing
