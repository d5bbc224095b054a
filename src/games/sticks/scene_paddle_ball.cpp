// The scene "paddleBall": a table between the side walls "wallL" and "wallR";
// each player has a paddle in his half and a flipper before his end, and
// four side bars guard the corners. The bottom end has the wall "wallD",
// which holds a ball that got past player 1 until it rests; past player 2 a
// ball leaves the view. Either way it is back at the centre 3 s later.
//
// World (units, 1.25 to the top edge, 0.70 to the side on 9:16): the paddle
// rows of the rules (-0.8 to -0.3 and 0.3 to 0.8, x within 0.6), flippers at
// y -0.98 and 0.98, side bars at x 0.5 and y 0.9 tilted 20 degrees (clear of
// the paddle rows and of the sticks over the table's ends).
// The ball (mass 0.1) moves at most 1 a second on each axis: a wall's push
// gives it 0.6, a side bar's sends its vertical speed back, a paddle sends it
// back half as fast again, a strike gives 0.6, 1 or 2 (held to 1) by the power. Player 1 works flipper 2 (the bar
// "stick5_bar (1)"), player 2 flipper 1; both bars are mirrored so that
// their striking parts draw back away from the table.
// Controls (pixels for a screen 1280 tall): each player's flipper stick on
// his left, his paddle stick on his right, 560 from the middle.

#include <string>

#include "games/sticks/art.hpp"
#include "games/sticks/duel_scene.hpp"
#include "games/sticks/stick5.hpp"
#include "games/sticks/stick5_1.hpp"
#include "games/sticks/stick5_bar.hpp"
#include "games/sticks/stick5_bar1.hpp"
#include "games/sticks/target_ball.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace games::sticks {

using namespace platform;

namespace {

constexpr float kWallX = 0.72f;
constexpr float kFlipperY = 0.98f;
constexpr float kPaddleY = 0.55f;
constexpr float kStickY = 560;
// Narrow enough to stay about clear of the walls at the paddle's x limit of 0.615.
constexpr Vec2 kPaddleSize{0.14f, 0.05f};
constexpr Vec2 kPartSize{0.32f, 0.04f};

void build_wall(Scene& scene, const char* name, Vec3 at, Vec2 size, const PhysicMaterial& surface) {
  Object& wall = world_object(scene, name, at);
  picture_on(wall, art::wall(art::palette::kWall), size);
  wall.add_component<BoxCollider2D>().set_material(surface);
}

void build_side_bar(Scene& scene, float x, float y) {
  Object& bar = world_object(scene, "sideBar", {x, y, 0});
  bar.transform().set_euler_angles({0, 0, x < 0 ? -20.0f : 20.0f});
  picture_on(bar, art::bar(art::palette::kGold), {0.26f, 0.04f});
  bar.add_component<BoxCollider2D>().set_material({.bounciness = 0.5f});
  bar.add_component<stick5_bar1>();
}

Rigidbody2D& build_paddle(Scene& scene, int player) {
  const bool far = player == 2;
  Object& paddle = world_object(scene, far ? "paddle2" : "paddle1", {0, far ? kPaddleY : -kPaddleY, 0});
  picture_on(paddle, art::bar(far ? art::palette::kPlayer2 : art::palette::kPlayer1), kPaddleSize);
  // Springy: a ball leaves a paddle faster than it came, up to its limit.
  paddle.add_component<BoxCollider2D>().set_material({.bounciness = 1.5f, .bounce_combine = MaterialCombine::maximum});
  auto& body = paddle.add_component<Rigidbody2D>();
  body.set_mass(1);
  body.set_drag(5);
  body.set_freeze_rotation(true);
  body.set_kinematic(true);
  return body;
}

// Player 1's flipper is flipper 2, player 2's flipper 1.
void build_flipper(Scene& scene, Object& controls, int player) {
  const bool far = player == 2;
  const Color color = far ? art::palette::kPlayer2 : art::palette::kPlayer1;
  Object& bar = world_object(scene, far ? "stick5_bar" : "stick5_bar (1)", {0, far ? kFlipperY : -kFlipperY, 0});
  bar.transform().set_local_scale({1, -1, 1});
  picture_under(bar, art::bar(art::palette::kWall), {kPartSize.x + 0.04f, 0.03f});
  Object& part = bar.create_child("smash");
  picture_under(part, art::bar(color), kPartSize);
  auto& box = part.add_component<BoxCollider2D>();
  box.set_size(kPartSize);
  box.set_material({.bounciness = 0.5f});
  part.add_component<Rigidbody2D>().set_kinematic(true);
  auto& push = part.add_component<stick5_bar>();

  Object& knob = add_stick(controls, far ? "stick5_1" : "stick6", {far ? 230.0f : -230.0f, far ? kStickY : -kStickY},
                           color, art::flipper_track(color), {200, 90});
  auto& stick = knob.add_component<stick5_1>();
  stick.bar = &bar.transform();
  stick.smash_bar = &part.transform();
  stick.script = &push;
  stick.coll = &box;
}

void build_paddle_stick(Object& controls, int player, Rigidbody2D& paddle) {
  const bool far = player == 2;
  Object& knob = add_stick(controls, far ? "stick5 (1)" : "stick5", {far ? -200.0f : 200.0f, far ? kStickY : -kStickY},
                           far ? art::palette::kPlayer2 : art::palette::kPlayer1);
  knob.add_component<stick5>().charSelf = &paddle;
}

void build_ball(Scene& scene) {
  Object& ball = world_object(scene, "ball", {0, 0, 0});
  picture_on(ball, art::ball(), {0.08f, 0.08f});
  ball.add_component<CircleCollider2D>().set_material({.bounciness = 0.9f, .dynamic_friction = 0.1f});
  auto& body = ball.add_component<Rigidbody2D>();
  body.set_mass(0.1f);
  body.set_freeze_rotation(true);
  ball.add_component<targetBall>();
}

void build_paddle_ball(Scene& scene) {
  build_world(scene);
  const float height = 2 * kViewHalfHeight + 0.2f;
  build_wall(scene, "wallL", {-kWallX, 0, 0}, {0.06f, height}, {.bounciness = 0.8f});
  build_wall(scene, "wallR", {kWallX, 0, 0}, {0.06f, height}, {.bounciness = 0.8f});
  // It catches the ball: no bounce, and friction enough to stop it dead.
  build_wall(scene, "wallD", {0, -1.23f, 0}, {1.5f, 0.06f},
             {.bounciness = 0, .dynamic_friction = 1, .static_friction = 1,
              .friction_combine = MaterialCombine::maximum, .bounce_combine = MaterialCombine::minimum});
  for (float x : {-0.5f, 0.5f})
    for (float y : {-0.9f, 0.9f}) build_side_bar(scene, x, y);
  Rigidbody2D& paddle1 = build_paddle(scene, 1);
  Rigidbody2D& paddle2 = build_paddle(scene, 2);
  build_ball(scene);

  Object& controls = build_controls(scene);
  build_flipper(scene, controls, 1);
  build_flipper(scene, controls, 2);
  build_paddle_stick(controls, 1, paddle1);
  build_paddle_stick(controls, 2, paddle2);
  build_overlay(scene);
}

}  // namespace

REGISTER_SCENE("paddleBall", build_paddle_ball);

}  // namespace games::sticks
