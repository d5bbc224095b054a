// The scene "humanFigure": the code-posed fencer on a long straight track
// along world z, seen from the side by a camera that rides along with it,
// and the pad that sets its speed along the track.
//
// World (units): the figure stands 18 tall with its hips at 9 (its standing
// height `Y`) over its feet at the track's top, y 0. Its body turns its front
// (the figure's -x) to world +z, so the pad's forward speed carries it that
// way. It slides without friction or drag, so a speed that the pad sets
// holds until the pad sets another or an end wall stops it; the track has a
// stripe every 25 units to show the speed. The camera rides ahead of the
// figure and to the side away from its lunging arm (world -x and +z),
// looking back at it, so that the thrust shows across the view; near the +z
// end it swings round to the figure's side rather than pass the end wall.

#include <string>

#include "games/figures/art.hpp"
#include "games/figures/batman.hpp"
#include "games/figures/contror.hpp"
#include "games/figures/eath_tach.hpp"
#include "games/figures/human_walk1.hpp"
#include "games/figures/riding_camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/art.hpp"
#include "shell/scene_kit.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace games::figures {

using namespace platform;
using shell::mesh;

namespace {

constexpr float kGravity = 100;
constexpr float kStandingHeight = 9;
constexpr float kFigureHeight = 18;
constexpr float kTrackWidth = 60, kTrackLength = 900;
constexpr float kStripeEvery = 25;
constexpr Color kTrack{0.62f, 0.5f, 0.36f, 1};
constexpr Color kStripe{0.93f, 0.9f, 0.82f, 1};
constexpr Color kWall{0.45f, 0.3f, 0.25f, 1};
constexpr PhysicMaterial kSlippery{0, 0, 0, MaterialCombine::minimum, MaterialCombine::average};

void build_track(Scene& scene) {
  Object& track = scene.create("Eath");
  track.transform().set_position({0, -1, 0});
  mesh(track, "surface", MeshShape::box, kTrack, {}, {kTrackWidth, 2, kTrackLength});
  track.add_component<BoxCollider>().set_size({kTrackWidth, 2, kTrackLength});
  for (float z = -kTrackLength / 2 + kStripeEvery; z < kTrackLength / 2; z += kStripeEvery)
    mesh(track, "stripe", MeshShape::box, kStripe, {0, 1.02f, z}, {kTrackWidth, 0.05f, 2});
  for (float side : {-1.0f, 1.0f}) {
    Object& wall = scene.create("Wall");
    wall.transform().set_position({0, 10, side * (kTrackLength / 2 + 2)});
    mesh(wall, "face", MeshShape::box, kWall, {}, {kTrackWidth, 20, 4});
    wall.add_component<BoxCollider>().set_size({kTrackWidth, 20, 4});
  }
}

Object& build_figure(Scene& scene) {
  Object& human = scene.create("Human");
  human.transform().set_euler_angles({0, 90, 0});
  auto& body = human.add_component<Rigidbody>();
  // Along the track only; at rest it falls asleep, so contact noise cannot creep it along.
  body.set_constraints(freeze_rotation | freeze_position_x);
  auto& capsule = human.add_component<CapsuleCollider>();
  capsule.set_radius(2.5f);
  capsule.set_height(kFigureHeight);
  capsule.set_center({0, kFigureHeight / 2, 0});
  capsule.set_material(kSlippery);
  human.add_component<EathTach>();
  human.add_component<BATMAN>();
  // The figure's own object turns this one in its lunge.
  Object& pivot = human.create_child("pivot");
  Object& figure = pivot.create_child("figure");
  figure.transform().set_local_position({0, kStandingHeight, 0});
  auto& walk = figure.add_component<Human_walk1>();
  walk.Y = kStandingHeight;
  build_human_rig(figure, walk);
  return human;
}

void build_camera(Scene& scene, Object& human) {
  Object& eye = scene.create("Main Camera");
  eye.set_tag(Camera::kMainCameraTag);
  auto& camera = eye.add_component<Camera>();
  camera.field_of_view = 60;
  camera.far_clip = 1500;
  camera.background = {0.6f, 0.8f, 0.95f, 1};
  auto& ride = eye.add_component<riding_camera>();
  ride.rider = &human.transform();
  ride.height = 13;
  ride.distance = 51;
  ride.heading = 140;
  ride.pitch = 6;
  // Clear of the end walls' inner faces by more than the near clip.
  ride.track_end = kTrackLength / 2 - 2;
  ride.late_update();
}

void build_pad(Scene& scene, Object& human) {
  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  const Vec2 at{0, -700};
  Image& track = shell::ui_image(canvas, "PadTrack", at, {300, 120}, {1, 1, 1, 0.3f},
                                 shell::art::rounded_panel(Color::white(), 0.5f));
  track.raycast_target = false;
  Image& knob = shell::ui_image(canvas, "Pad", at, {150, 150}, {0.2f, 0.55f, 0.95f, 1}, shell::art::knob());
  knob.object().add_component<Contror>().Human = &human.transform();
  shell::add_pause_menu(scene, canvas, {440, 840});
}

void build_scene(Scene& scene) {
  engine().module<PhysicsWorld3D>()->set_gravity({0, -kGravity, 0});
  build_track(scene);
  Object& human = build_figure(scene);
  build_camera(scene, human);
  build_pad(scene, human);
}

}  // namespace

REGISTER_SCENE("humanFigure", build_scene);

}  // namespace games::figures
