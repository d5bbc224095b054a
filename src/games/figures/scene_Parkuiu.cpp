// The scene "Parkuiu": the parkour runner on a course of ground pieces that
// runs along +x, seen from above and behind by a camera that keeps over it.
//
// World (units): the runner is 22 tall around its centre, its collider's
// bottom and the foot sensor 11 below it. Every piece's top is at y 0 and
// carries an "open2" trigger 2 thick around its top face. Along x: the start
// pad, a slider on x (pattern 1) and one on z (0), two turning planks (3, 4),
// the long slider (2) and the end pad; beside the end pad a lift (5) rises
// from the floor 50 below, which catches a runner that falls; a runner that
// falls past the floor's edge is put back on the start pad. A push of 70
// reference pixels against the ground's drag of 10 carries the runner (mass
// 25) at about 34 units a second; a jump (100 up, gravity 150) clears about 30.
// The camera looks along +x, so the stick's directions are the screen's.

#include <string>

#include "games/figures/art.hpp"
#include "games/figures/back_to_start.hpp"
#include "games/figures/footearth.hpp"
#include "games/figures/mo_ve_eath.hpp"
#include "games/figures/rpgcamera.hpp"
#include "games/figures/rpgjoystick.hpp"
#include "games/figures/rpgplayer.hpp"
#include "games/tennis/tenis2_menu_builder.hpp"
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
#include "shell/localized.hpp"
#include "shell/scene_kit.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace games::figures {

using namespace platform;
using shell::mesh;

namespace {

constexpr shell::Localized kTitle{"PARKOUR", "パルクール", "PELARI PARKOUR", "跑酷", "파쿠르"};

constexpr float kGravity = 150;
constexpr float kRunnerMass = 25;
constexpr float kThickness = 4;
constexpr Color kStill{0.55f, 0.58f, 0.62f, 1};
constexpr Color kMoving{0.35f, 0.7f, 0.45f, 1};
constexpr Color kTurning{0.85f, 0.7f, 0.3f, 1};
constexpr Color kLift{0.75f, 0.4f, 0.8f, 1};
constexpr Color kFloor{0.3f, 0.36f, 0.32f, 1};

struct Piece {
  const char* name;
  Vec3 top;  // the centre of its top face
  Vec2 size;  // along x and z
  int num;    // its pattern; -1 still
  Color color;
};

constexpr Piece kCourse[] = {
    {"start", {0, 0, 0}, {60, 60}, -1, kStill},
    {"slider x", {52, 0, 0}, {30, 30}, 1, kMoving},
    {"slider z", {88, 0, 0}, {30, 30}, 0, kMoving},
    {"turner", {140, 0, 0}, {50, 14}, 3, kTurning},
    {"turner back", {195, 0, 0}, {50, 14}, 4, kTurning},
    {"long slider", {245, 0, 0}, {30, 30}, 2, kMoving},
    {"end", {370, 0, 0}, {60, 60}, -1, kStill},
    {"lift", {370, -45, 60}, {30, 30}, 5, kLift},
    {"floor", {190, -50, 0}, {640, 320}, -1, kFloor},
};
constexpr float kLiftStartWait = 2;
// Well under the floor's top (-50): a runner this low has missed the floor.
constexpr float kFallenBelow = -120;

Object& build_piece(Scene& scene, const Piece& p) {
  Object& piece = scene.create(std::string("ground ") + p.name);
  piece.transform().set_position(p.top - Vec3{0, kThickness / 2, 0});
  mesh(piece, "surface", MeshShape::box, p.color, {}, {p.size.x, kThickness, p.size.y});
  piece.add_component<BoxCollider>().set_size({p.size.x, kThickness, p.size.y});
  Object& top = piece.create_child("open2");
  top.transform().set_local_position({0, kThickness / 2, 0});
  auto& trigger = top.add_component<BoxCollider>();
  trigger.set_size({p.size.x, 2, p.size.y});
  trigger.set_trigger(true);
  if (p.num >= 0) {
    auto& moving = piece.add_component<MoVeEath>();
    moving.num = static_cast<uint8_t>(p.num);
    moving.StartwaitTime = kLiftStartWait;
  }
  return piece;
}

RPGPLAYER& build_runner(Scene& scene) {
  Object& runner = scene.create("Player");
  runner.set_tag("Player");
  runner.transform().set_position({0, FOOTEARTH::kDrop, 0});
  auto& body = runner.add_component<Rigidbody>();
  body.set_mass(kRunnerMass);
  body.set_constraints(freeze_rotation);
  // It stands on pieces that move under it, which would leave a sleeping body in the air.
  body.set_sleep_threshold(0);
  auto& capsule = runner.add_component<CapsuleCollider>();
  capsule.set_radius(3);
  capsule.set_height(2 * FOOTEARTH::kDrop);
  capsule.set_material(PhysicMaterial{0, 0, 0, MaterialCombine::minimum, MaterialCombine::average});
  auto& player = runner.add_component<RPGPLAYER>();
  player.parts = build_runner_rig(runner);
  runner.add_component<back_to_start>().below = kFallenBelow;

  Object& sensor = scene.create("FootSensor");
  sensor.transform().set_position({0, 0, 0});
  sensor.add_component<Rigidbody>().set_kinematic(true);
  auto& feet = sensor.add_component<SphereCollider>();
  feet.set_radius(1);
  feet.set_trigger(true);
  auto& foot = sensor.add_component<FOOTEARTH>();
  foot.script = &player;
  foot.Player = &runner.transform();
  return player;
}

void build_camera(Scene& scene) {
  Object& eye = scene.create("Main Camera");
  eye.set_tag(Camera::kMainCameraTag);
  eye.transform().set_position({0, 95, 0});
  eye.transform().set_euler_angles({74, 90, 0});
  auto& camera = eye.add_component<Camera>();
  camera.field_of_view = 60;
  camera.far_clip = 1500;
  camera.background = {0.55f, 0.78f, 0.95f, 1};
  eye.add_component<RPGCAMERA>();
}

// The stick's own canvas, which the stick scales by the screen's width; its
// units are reference pixels of a 1920-wide screen.
void build_stick(Scene& scene, RPGPLAYER& player) {
  Object& holder = scene.create("StickCanvas");
  holder.add_component<RectTransform>();
  holder.add_component<Canvas>();
  const Vec2 at{-560, -1150};
  Image& ring = shell::ui_image(holder, "joystickRing", at, {340, 340}, {1, 1, 1, 0.3f}, shell::art::knob());
  ring.raycast_target = false;
  Image& knob = shell::ui_image(holder, "joystick", at, {220, 220}, {1, 0.55f, 0.2f, 1}, shell::art::knob());
  player.joystickSceipt = &knob.object().add_component<RPGJOYSTICK>();
}

void build_menu(Scene& scene) {
  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  // Above the stick's canvas: the menu and the pause window cover it.
  canvas.add_component<Canvas>().sorting_order = 1;
  tennis::add_tenis2_menu(canvas, {.title = shell::caption(kTitle), .button = {0.95f, 0.5f, 0.2f, 1}});
  shell::add_pause_menu(scene, canvas, {440, 840});
}

void build_scene(Scene& scene) {
  engine().module<PhysicsWorld3D>()->set_gravity({0, -kGravity, 0});
  for (const Piece& piece : kCourse) build_piece(scene, piece);
  RPGPLAYER& player = build_runner(scene);
  build_camera(scene);
  build_stick(scene, player);
  build_menu(scene);
}

}  // namespace

REGISTER_SCENE("Parkuiu", build_scene);

}  // namespace games::figures
