/*
 * Checks which renderers count as seen by a camera, and when their objects hear about it. The
 * fixture steps a real engine with the visibility module one frame at a time and returns the hooks
 * a recording component received in that frame, so a test reads as moves and switches followed by
 * the expected events. Hooks mark changes: a frame that leaves the state as it was yields an empty
 * list. The last two tests check the geometry underneath with plain matrices and bounds.
 */
#include "platform/render/visibility.hpp"

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/frustum.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {
namespace {

// Sits on the same object as the renderer and logs each hook in order, so a duplicate hook would
// show up as an extra entry.
struct Watcher : Component {
  COMPONENT_CLASS(Watcher)
  std::vector<std::string> events;
  void on_became_visible() override { events.push_back("visible"); }
  void on_became_invisible() override { events.push_back("invisible"); }
};

struct VisibilityFixture : ::testing::Test {
  Engine engine;
  Camera& cam;
  Object& ball;
  MeshRenderer& mesh;
  Watcher& watcher;
  VisibilityFixture()
      : cam(engine.scene().create("cam").add_component<Camera>()),
        ball(engine.scene().create("ball")),
        mesh(ball.add_component<MeshRenderer>(MeshShape::sphere, Color{})),
        watcher(ball.add_component<Watcher>()) {
    engine.add_module<VisibilityModule>();
    cam.transform().set_position({0, 0, -10});
  }
  // The list is cleared before the step, so the result holds this frame's hooks alone, and it is
  // returned as a copy that the next call cannot change.
  std::vector<std::string> frame() {
    watcher.events.clear();
    engine.frame(1.0 / 60);
    return watcher.events;
  }
};

using Events = std::vector<std::string>;

TEST_F(VisibilityFixture, LeavingAndReturningToTheViewSendsOneHookEach) {
  EXPECT_EQ(frame(), Events{"visible"});
  EXPECT_EQ(frame(), Events{});
  ball.transform().set_position({0, 0, -20});  // behind the camera
  EXPECT_EQ(frame(), Events{"invisible"});
  EXPECT_FALSE(mesh.is_visible());
  ball.transform().set_position({0, 0, 2000});  // beyond the far plane
  // Moving from one unseen place to another is no change, so no second "invisible" arrives.
  EXPECT_EQ(frame(), Events{});
  ball.transform().set_position({30, 0, 0});  // off to the side
  EXPECT_EQ(frame(), Events{});
  ball.transform().set_position({3.6f, 0, 0});  // its edge pokes in at the right
  EXPECT_EQ(frame(), Events{"visible"});
}

TEST_F(VisibilityFixture, SwitchingTheRendererOrTheCameraOffHidesIt) {
  frame();
  mesh.set_enabled(false);
  EXPECT_EQ(frame(), Events{"invisible"});
  mesh.set_enabled(true);
  EXPECT_EQ(frame(), Events{"visible"});
  cam.set_enabled(false);
  EXPECT_EQ(frame(), Events{"invisible"});
}

TEST_F(VisibilityFixture, HiddenObjectsGetNoHooksAndDestroyedOnesAreForgotten) {
  frame();
  ball.set_active(false);
  // No farewell "invisible" comes while the object is inactive, yet reactivating it sends
  // "visible" again, so its earlier visible state does not carry over.
  EXPECT_EQ(frame(), Events{});
  ball.set_active(true);
  EXPECT_EQ(frame(), Events{"visible"});
  engine.scene().destroy(ball);
  // The engine is stepped directly because frame() would go through the watcher reference, which
  // died with the ball.
  engine.frame(1.0 / 60);
  engine.frame(1.0 / 60);  // a dangling entry would be touched here
}

TEST_F(VisibilityFixture, RenderersAndCamerasAddedLaterAreTracked) {
  frame();
  Object& late = engine.scene().create("late");
  late.transform().set_position({0, 0, 2000});
  late.add_component<MeshRenderer>(MeshShape::box, Color{});
  auto& late_watcher = late.add_component<Watcher>();
  frame();
  // A renderer that starts out of view gets no "invisible" hook, since it was never visible
  // before.
  EXPECT_TRUE(late_watcher.events.empty());
  // A second camera far out sees it.
  Object& far_cam = engine.scene().create("far cam");
  far_cam.transform().set_position({0, 0, 1990});
  far_cam.add_component<Camera>();
  frame();
  EXPECT_EQ(late_watcher.events, Events{"visible"});
  // Gone with the frame it is destroyed in.
  engine.scene().destroy(far_cam);
  late_watcher.events.clear();
  frame();
  EXPECT_EQ(late_watcher.events, Events{"invisible"});
}

TEST(Frustum, ScaledAndWorldSpaceBoxes) {
  // The z flip makes the view look along +z. At depth 10 a 60 degree view reaches about 5.77 to
  // each side, so a unit box at x = 20 is outside, while one stretched by 40 spans x 0 to 40 and
  // gets in.
  Mat4 vp = Mat4::perspective(60, 1, 0.3f, 100) * Mat4::scaling({1, 1, -1});
  Bounds unit{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  EXPECT_TRUE(box_in_frustum(vp, Mat4::translation({0, 0, 10}), unit));
  EXPECT_FALSE(box_in_frustum(vp, Mat4::translation({20, 0, 10}), unit));
  // Stretched wide enough to reach into the view.
  EXPECT_TRUE(box_in_frustum(vp, Mat4::translation({20, 0, 10}) * Mat4::scaling({40, 1, 1}), unit));
  EXPECT_FALSE(box_in_frustum(vp, Mat4::identity(), Bounds{{-1, -1, -5}, {1, 1, -1}}));
}

TEST(Frustum, LineBoundsCoverEveryPointAndTheWidth) {
  Engine engine;
  auto& line = engine.scene().create("line").add_component<LineRenderer>();
  line.points = {{0, 0, 0}, {4, -2, 1}, {1, 3, -1}};
  line.width = 0.5f;
  Bounds b = line.bounds();
  // The smallest coordinates are (0, -2, -1) and the largest (4, 3, 1), taken per axis from
  // different points; half the width, 0.25, is then added on every side.
  EXPECT_EQ(b.min, (Vec3{-0.25f, -2.25f, -1.25f}));
  EXPECT_EQ(b.max, (Vec3{4.25f, 3.25f, 1.25f}));
}

}  // namespace
}  // namespace platform
