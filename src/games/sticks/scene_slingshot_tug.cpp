// The scene "slingshotTug": one target in the middle between two side walls;
// the bottom player's two slingshot sticks shoot "bullet3" up, the top
// player's "bullet4" down, each from its arrow over the stick.
//
// World (units, 1.25 to the top edge): walls at x -0.72 and 0.72, inside the
// 0.70 half width of a 9:16 screen by their thickness; the target, 0.24
// across, starts at the centre and leaves the view 1.37 out. A full pull
// launches at 1.8 a second (the climb held to 1.5); the bullets' drag of 0.5
// lets a full shot cross the screen and brings a weak one to rest. A hit
// gives the target (mass 0.5) 0.6 a second, its limit, and it
// glides about 0.4 against its drag of 1.5, at most 0.6 a second.
// Controls (pixels for a screen 1280 tall): sticks at x -170 and 170, y -545
// and 545.

#include <string>

#include "games/sticks/art.hpp"
#include "games/sticks/bullet3.hpp"
#include "games/sticks/duel_scene.hpp"
#include "games/sticks/stick3.hpp"
#include "games/sticks/target3d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/physics2d/constant_force_2d.hpp"
#include "platform/physics2d/physics_world_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace games::sticks {

using namespace platform;

namespace {

constexpr float kWallX = 0.72f;
constexpr float kStickX = 170, kStickY = 545;
// A player's two bullets pass through each other; the players' bullets meet.
constexpr int kBottomBullets = 8, kTopBullets = 9;

void build_wall(Scene& scene, const char* name, float x) {
  Object& wall = world_object(scene, name, {x, 0, 0});
  picture_on(wall, art::wall(art::palette::kWall), {0.08f, 2 * kViewHalfHeight + 0.2f});
  wall.add_component<BoxCollider2D>().set_material({.bounciness = 0.5f});
}

void build_target(Scene& scene) {
  Object& o = world_object(scene, "target", {0, 0, 0});
  picture_on(o, art::bullseye(), {0.24f, 0.24f});
  o.add_component<CircleCollider2D>().set_material({.bounciness = 0.3f});
  auto& body = o.add_component<Rigidbody2D>();
  body.set_mass(0.5f);
  body.set_drag(1.5f);
  body.set_freeze_rotation(true);
  o.add_component<ConstantForce2D>();
  o.add_component<target3D>().GainSpeed = 0.6f;
}

// A stick "stickN" or "stickN (1)" with its arrow "stickN_arrow..." and bullet.
void build_sling(Scene& scene, Object& controls, int player, const std::string& suffix, float x) {
  const bool far = player == 2;
  const Color color = far ? art::palette::kPlayer2 : art::palette::kPlayer1;
  const std::string name = far ? "stick4" : "stick3";
  Object& arrow = world_object(scene, name + "_arrow" + suffix, {0, 0, 0});
  Object& picture = arrow.create_child("picture");
  picture.transform().set_local_position({0.2f, 0, 0});
  picture_on(picture, art::sling_arrow(color), {0.24f, 0.12f});

  Object& bullet = arrow.create_child(far ? "bullet4" : "bullet3");
  picture_on(bullet, art::bullet(color), {0.07f, 0.07f}).set_enabled(false);
  bullet.add_component<CircleCollider2D>();
  auto& body = bullet.add_component<Rigidbody2D>();
  body.set_mass(0.1f);
  body.set_drag(0.5f);
  body.set_freeze_rotation(true);
  body.set_kinematic(true);
  bullet.add_component<bullet3>();
  bullet.set_layer(far ? kTopBullets : kBottomBullets);
  bullet.set_active(false);

  Object& knob = add_stick(controls, name + suffix, {x, far ? kStickY : -kStickY}, color);
  auto& stick = knob.add_component<stick3>();
  stick.stick = &arrow.transform();
  stick.bullet = &bullet.transform();
}

void build_slingshot_tug(Scene& scene) {
  build_world(scene);
  if (auto* world = engine().module<PhysicsWorld2D>()) {
    world->set_layer_collision(kBottomBullets, kBottomBullets, false);
    world->set_layer_collision(kTopBullets, kTopBullets, false);
  }
  build_wall(scene, "wallL", -kWallX);
  build_wall(scene, "wallR", kWallX);
  build_target(scene);
  Object& controls = build_controls(scene);
  build_sling(scene, controls, 1, "", -kStickX);
  build_sling(scene, controls, 1, " (1)", kStickX);
  build_sling(scene, controls, 2, "", -kStickX);
  build_sling(scene, controls, 2, " (1)", kStickX);
  build_overlay(scene);
}

}  // namespace

REGISTER_SCENE("slingshotTug", build_slingshot_tug);

}  // namespace games::sticks
