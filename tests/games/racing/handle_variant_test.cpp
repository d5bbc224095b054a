// The steering handle variant and its grip, placed as a scene would place
// them: dragging the grip turns handle, vehicle and control toward the
// finger and drives with a fixed force; the end of the drag cuts it.

#include <gtest/gtest.h>

#include "games/racing/joystick_snaiper.hpp"
#include "games/racing/joystick_snaiper_totte.hpp"
#include "games/racing/kart_fixture.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/constant_force.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/ui_kit.hpp"

namespace games::racing::testing {
namespace {

using namespace platform;

// The pointers refer to objects of the loaded scene and stay null until place has run, so each
// test calls it first.
class HandleVariant : public KartTest {
 protected:
  // The name given to the handle decides whether the control turns along with the vehicle.
  void place(const char* handle_name) {
    load("cart3DEasy2");
    Scene& scene = engine().scene();
    vehicle = &scene.create("vehicle");
    engine_force = &vehicle->add_component<ConstantForce>();
    control = &scene.create("control").transform();
    Object& canvas = scene.create("HandleCanvas");
    canvas.add_component<RectTransform>();
    canvas.add_component<Canvas>().sorting_order = 5;
    Image& handle_image = shell::ui_image(canvas, handle_name, {0, -400}, {300, 300}, Color::white());
    // Handle and grip have the same place and size, so the handle lets pointers through and the
    // press lands on the grip, whose script works the handle.
    handle_image.raycast_target = false;
    handle = &handle_image.object().add_component<joystickSnaiper>();
    handle->car = vehicle;
    handle->control = control;
    Image& grip = shell::ui_image(canvas, "grip", {0, -400}, {300, 300}, Color::white());
    grip.object().add_component<joystickSnaiperTotte>().scrpt = handle;
    // These components are added after the frame that load runs, so they need frames of their own
    // before a test reads StartPosition.
    frames(2);
  }
  Object* vehicle = nullptr;
  ConstantForce* engine_force = nullptr;
  Transform* control = nullptr;
  joystickSnaiper* handle = nullptr;
};

// The vehicle's yaw goes round with the finger: below the handle gives 270, to the right 180 and
// above 90.
TEST_F(HandleVariant, ADragTurnsEverythingTowardTheFingerAndDrivesWithAFixedForce) {
  place("joystick");
  Vec2 rest = centre("grip");
  EXPECT_EQ(handle->StartPosition.xy(), rest);
  press(1, rest);
  move(1, rest + Vec2{0, -100});  // below the handle: 90 degrees
  EXPECT_NEAR(handle->degree, 90, 1e-3);
  EXPECT_EQ(engine_force->relative_force, (Vec3{0, 0, -140}));
  EXPECT_NEAR(vehicle->transform().local_euler_angles().y, 270, 1e-3);
  EXPECT_NEAR(control->local_euler_angles().y, 270, 1e-3);
  EXPECT_NEAR(handle->transform().local_euler_angles().z, 90, 1e-3);
  release(1, rest + Vec2{0, -100});
  EXPECT_EQ(engine_force->relative_force, (Vec3{0, 0, 0}));
}

// Under the name "steer" the same drag still turns the vehicle, to 180, while the control keeps
// its yaw of 0.
TEST_F(HandleVariant, OnlyTheNamedHandlesTurnTheControl) {
  place("steer");
  Vec2 rest = centre("grip");
  press(1, rest);
  move(1, rest + Vec2{100, 0});
  EXPECT_NEAR(vehicle->transform().local_euler_angles().y, 180, 1e-3);
  EXPECT_EQ(control->local_euler_angles().y, 0);
  release(1, rest + Vec2{100, 0});
}

TEST_F(HandleVariant, ThePauseCutsTheEngineAndTheHandleTurnsOnlyAfterTheResume) {
  place("joystick");
  Vec2 rest = centre("grip");
  press(1, rest);
  move(1, rest + Vec2{0, -100});
  tap("PauseButton");
  EXPECT_EQ(engine_force->relative_force, (Vec3{0, 0, 0}));
  // The finger stays down through the pause. A drag to the right would turn the vehicle to 180 if
  // it counted, so the 270 left from the drag below shows that it was ignored.
  move(1, rest + Vec2{100, 0});
  EXPECT_NEAR(vehicle->transform().local_euler_angles().y, 270, 1e-3);
  EXPECT_EQ(engine_force->relative_force, (Vec3{0, 0, 0}));
  tap("return Game");
  // A fresh press where the finger is: a drag from there turns and drives again.
  EXPECT_EQ(engine_force->relative_force, (Vec3{0, 0, 0}));
  // Upward gives 90, which neither earlier drag could have left behind, and the force returns only
  // with this move, not with the resume.
  move(1, rest + Vec2{0, 100});
  EXPECT_NEAR(vehicle->transform().local_euler_angles().y, 90, 1e-3);
  EXPECT_EQ(engine_force->relative_force, (Vec3{0, 0, -140}));
  release(1, rest + Vec2{0, 100});
}

}  // namespace
}  // namespace games::racing::testing
