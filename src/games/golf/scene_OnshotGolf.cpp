// The one-shot-golf scene "OnshotGolf": four courses, one shown at a time at
// the play level (surface y -100), the others 90 below. Each runs along +x
// from its tee at the origin between red walls to the cup, and ends open:
// a ball that misses rolls off the end (or off a ledge) and drops into
// "OutBall" under the course, as does one in the water. Gravity 200 and a
// ball 4 across, a cup 10 wide 80 to 92 out: over the cup a zone pulls a ball
// down 3 more a step, so a ball rolling slower than about 75 (a pull of some
// 75 pixels at 1.6 a pixel, less what the tee's edge and rolling take) drops
// in, and one that strays more than about 2 degrees misses. Each course asks
// for its own strength as well, in the table of pulls the scene's tests
// print: water across the way takes a short putt (courses 1 and 3), a green
// leaning across the way breaks a slow putt more than a fast one (2 and 4),
// so holing takes both aim and strength and most putts are used balls. The
// balls never meet one another (layers 14 to 17 do not collide among
// themselves), so both lie on one tee.
//
// Both players see the course from behind the tee: player 1 in the lower
// half, player 2 in the upper half, turned for the far player; each camera
// draws its own player's ball, shadow and aim dots and not the other's.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "games/golf/ball_shadow_onshot.hpp"
#include "games/golf/downvelocity.hpp"
#include "games/golf/game_con_oneshotgolf.hpp"
#include "games/golf/joystick_golf2.hpp"
#include "games/golf/joystick_golf22.hpp"
#include "games/golf/one_shot_golf_art.hpp"
#include "games/golf/one_shot_golf_rules.hpp"
#include "games/golf/onshotgolf_col.hpp"
#include "games/golf/skip.hpp"
#include "games/tennis/court_art.hpp"
#include "games/tennis/tenis2_menu_builder.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_catalogue.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/art.hpp"
#include "shell/localized.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"
#include "shell/scene_kit.hpp"

namespace games::golf {

using namespace platform;
using shell::box_collider;
using namespace one_shot;

namespace {

constexpr shell::Localized kTitle{"MiniGolf", "ミニゴルフ", "Golf Mini", "迷你高尔夫", "미니 골프"};

constexpr float kGravity = 200;
constexpr float kSurface = -100;
constexpr float kBall = 4;
constexpr float kDepth = 8;  // the fairway's thickness, and so the cup's shaft
constexpr float kCup = 10;
constexpr float kCupDepth = 6;
constexpr float kWaterDepth = 1;  // the water's surface under the felt's, in sight from the tee
constexpr float kTeeHeight = 0.4f;
constexpr Vec3 kBallOnTee{0, kSurface + kTeeHeight + kBall / 2 + 0.3f, 0};
constexpr float kWallHeight = 4;
constexpr float kBehindTee = -10;
constexpr PhysicMaterial kFeltSurface{0.2f, 0.5f, 0.5f};
constexpr PhysicMaterial kWallSurface{0.6f, 0.3f, 0.3f};

// A rectangle of a course's plan: x along the way, z across it.
struct Area {
  float x0, x1, z0, z1;
  bool contains(float x, float z) const { return x > x0 && x < x1 && z > z0 && z < z1; }
};

struct Course {
  float length;  // the fairway from behind the tee to its open end
  float half_width;
  Vec2 cup;      // x, z
  // Cut through the felt down to "OutBall": pits beside the way, water across it.
  std::vector<Area> hazards;
  float bump = 0;   // the height of a ridge across the fairway halfway to the cup
  float tilt = 0;   // degrees the green leans across the way, down toward +z
  float green = 0;  // where the green begins
};

// Holed by (angle, pull) in the tests' table, with 0 degrees straight at x:
// 1 straight over the water, about -2 to 2 and 55 to 70 pixels;
// 2 on a green leaning down to -z, from 12 degrees at 40 pixels to 5 at 85;
// 3 over the ridge and the water, about -4 to -1 and 50 to 80 pixels;
// 4 between two ponds on a course leaning down to +z, from -7 at 40 to 1 at 80.
const Course kCourseShapes[kCourses] = {
    {100, 15, {80, 0}, {{19, 29, -14, -4}, {58, 65, -15, 15}}},
    {110, 17, {92, 8}, {{19, 29, -15, -5}}, 0, -5, 30},
    {110, 15, {92, -5}, {{19, 29, 4, 14}, {68, 75, -15, 15}}, 3},
    {110, 15, {90, 6}, {{17, 27, -14, -4}, {40, 50, -15, -3}, {40, 50, 3, 15}}, 0, 4, 6},
};

// The course's surface frames: the fairway, level, and the green, which may
// lean. Both have their origin on the surface at the tee.
struct Frames {
  Object* fairway;
  Object* green;
  float green_start;
  Object& at(float x) const { return x >= green_start ? *green : *fairway; }
};

Frames surface_frames(Object& course, const Course& c) {
  Object& fairway = course.create_child("fairway");
  fairway.transform().set_local_position({0, kSurface, 0});
  if (c.tilt == 0) return {&fairway, &fairway, c.length};
  Object& green = course.create_child("green");
  green.transform().set_local_position({0, kSurface, 0});
  green.transform().set_local_euler_angles({c.tilt, 0, 0});
  return {&fairway, &green, c.green};
}

void felt_piece(Object& frame, float x0, float x1, float z0, float z1) {
  const Vec3 size{x1 - x0, kDepth, z1 - z0};
  Object& piece =
      box_collider(frame, "fairway", {(x0 + x1) / 2, -kDepth / 2, (z0 + z1) / 2}, size, false, kFeltSurface);
  one_shot_art::block(piece, size, one_shot_art::kFelt);
}

// The felt over the whole course less its holes, in strips along the way.
void felt(const Frames& frames, const Course& c, const std::vector<Area>& holes) {
  const float w = c.half_width;
  std::vector<float> xs{kBehindTee, c.length, frames.green_start};
  for (const Area& h : holes) xs.insert(xs.end(), {h.x0, h.x1});
  std::sort(xs.begin(), xs.end());
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    const float x0 = std::max(xs[i], kBehindTee), x1 = std::min(xs[i + 1], c.length);
    if (x1 - x0 < 0.01f) continue;
    const float mid = (x0 + x1) / 2;
    std::vector<float> zs{-w, w};
    for (const Area& h : holes)
      if (mid > h.x0 && mid < h.x1) zs.insert(zs.end(), {std::clamp(h.z0, -w, w), std::clamp(h.z1, -w, w)});
    std::sort(zs.begin(), zs.end());
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
      const float z0 = zs[j], z1 = zs[j + 1];
      const bool open =
          std::any_of(holes.begin(), holes.end(), [&](const Area& h) { return h.contains(mid, (z0 + z1) / 2); });
      if (z1 - z0 >= 0.01f && !open) felt_piece(frames.at(mid), x0, x1, z0, z1);
    }
  }
}

void red_wall(Object& frame, Area a) {
  const Vec3 extent{a.x1 - a.x0, kWallHeight, a.z1 - a.z0};
  Object& wall = box_collider(frame, "redWall", {(a.x0 + a.x1) / 2, kWallHeight / 2, (a.z0 + a.z1) / 2}, extent,
                              false, kWallSurface);
  one_shot_art::block(wall, extent, one_shot_art::kWall);
}

// The side walls along the fairway and the green, and the one behind the
// tee. A leaning green is open on its low side: a ball that breaks too far
// drops off it, it does not come to rest against a wall.
void walls(const Frames& frames, const Course& c) {
  const float w = c.half_width;
  for (float side : {-1.0f, 1.0f}) {
    const float z0 = side < 0 ? -w - 2 : w, z1 = z0 + 2;
    red_wall(*frames.fairway, {kBehindTee, std::min(frames.green_start, c.length), z0, z1});
    const bool low = side * c.tilt > 0;
    if (frames.green_start < c.length && !low) red_wall(*frames.green, {frames.green_start, c.length, z0, z1});
  }
  red_wall(*frames.fairway, {kBehindTee - 2, kBehindTee, -w - 2, w + 2});
}

// A low ridge of two slabs across the fairway, up and down again.
void ridge(Object& frame, float x, float height, float half_width) {
  constexpr float kRun = 18;
  const float length = std::sqrt(kRun * kRun + height * height);
  const float angle = std::atan2(height, kRun) * kRad2Deg;
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 size{length, 1, half_width * 2};
    Object& slab = box_collider(frame, "fairway", {x + side * kRun / 2, height / 2 - 0.5f, 0}, size, false,
                                kFeltSurface);
    slab.transform().set_local_euler_angles({0, 0, -side * angle});
    one_shot_art::block(slab, size, one_shot_art::kFelt);
  }
}

// The cup: a floor, the zone that counts a point, and over it the zone that
// pulls a ball passing slowly enough down into it.
void cup(Object& frame, Vec2 at) {
  box_collider(frame, "cupFloor", {at.x, -kCupDepth - 1, at.y}, {kCup, 2, kCup}, false, kFeltSurface);
  box_collider(frame, "GetPoint", {at.x, -kCupDepth / 2 - 1, at.y}, {kCup - 0.2f, 4, kCup - 0.2f}, true);
  box_collider(frame, "cupPull", {at.x, 1, at.y}, {kCup, 3, kCup}, true).add_component<downvelocity>();
  one_shot_art::cup(frame, {at.x, 0, at.y}, kCup, kCupDepth);
}

Object& build_course(Scene& scene, int index, const Course& c) {
  Object& course = scene.create("couse" + std::to_string(index));
  const Frames frames = surface_frames(course, c);
  std::vector<Area> holes = c.hazards;
  holes.push_back({c.cup.x - kCup / 2, c.cup.x + kCup / 2, c.cup.y - kCup / 2, c.cup.y + kCup / 2});
  felt(frames, c, holes);
  for (const Area& h : c.hazards) {
    const Vec2 mid{(h.x0 + h.x1) / 2, (h.z0 + h.z1) / 2};
    one_shot_art::water(frames.at(mid.x), {mid.x, -kWaterDepth, mid.y}, {h.x1 - h.x0, h.z1 - h.z0});
  }
  cup(frames.at(c.cup.x), c.cup);

  Object& tee = box_collider(course, "StartPosition", {0, kSurface + kTeeHeight / 2, 0}, {6, kTeeHeight, 6}, false,
                             kFeltSurface);
  one_shot_art::block(tee, {6, kTeeHeight, 6}, one_shot_art::kTee);
  walls(frames, c);
  if (c.bump > 0) ridge(frames.at(c.cup.x / 2), c.cup.x / 2, c.bump, c.half_width);
  box_collider(course, "OutBall", {c.length / 2, kSurface - 25, 0}, {c.length + 200, 10, 2 * c.half_width + 200}, true);

  if (index > 0) {
    course.transform().set_position({0, -kHiddenDepth, 0});
    course.set_active(false);
  }
  return course;
}

struct Player {
  Object* ball;
  Object* shadow;
  std::array<Transform*, 3> dots;
};

Player build_ball(Scene& scene, int player, AudioSource& holed) {
  const bool one = player == 1;
  const Color color = one ? one_shot_art::kPlayer1 : one_shot_art::kPlayer2;
  const int tee_layer = one ? kTeeLayer1 : kTeeLayer2;
  Object& ball = scene.create(one ? "Sphere1" : "Sphere2");
  ball.set_layer(tee_layer);
  ball.transform().set_position(kBallOnTee);
  ball.transform().set_local_scale({kBall, kBall, kBall});
  ball.add_component<MeshRenderer>(MeshShape::sphere, color);
  auto& body = ball.add_component<Rigidbody>();
  body.set_use_gravity(false);
  body.set_collision_detection(CollisionDetection::continuous);
  ball.add_component<SphereCollider>().set_material(kFeltSurface);
  auto& wall_sound = ball.add_component<AudioSource>();
  wall_sound.clip = &clip_named("bounce");
  wall_sound.set_enabled(false);
  ball.add_component<OnshotgolfCol>().AudioGetPoint = &holed;

  // The shadow lies flat; its child "aim" stands upright again, so the dots
  // lie along the course around the ball.
  Object& shadow = scene.create(one ? "shadow1" : "shadow2");
  shadow.set_layer(tee_layer);
  shadow.transform().set_position({0, kSurface + kTeeHeight + 0.05f, 0});
  shadow.transform().set_euler_angles({90, 0, 0});
  shadow.transform().set_local_scale({5, 5, 5});
  auto& sprite = shadow.add_component<SpriteRenderer>();
  sprite.sprite = tennis::court::art::shadow();
  shadow.add_component<Ball_ShadowOnshot>().A = &ball;
  Object& aim = shadow.create_child("aim");
  aim.transform().set_local_euler_angles({-90, 0, 0});
  Player p{&ball, &shadow, {}};
  // The dots show only while the ball lies on the tee: they keep its tee layer.
  for (Transform*& dot : p.dots) {
    dot = &one_shot_art::aim_dot(aim, color).transform();
    dot->object().set_layer(tee_layer);
  }
  return p;
}

// A player's camera draws the course and that player's own ball, shadow and
// aim dots, on the tee and in flight, and nothing of the other player's.
uint32_t own_layers(int player) {
  const uint32_t other = player == 1 ? (1u << kTeeLayer2 | 1u << kShotLayer2) : (1u << kTeeLayer1 | 1u << kShotLayer1);
  return ~other;
}

void build_camera(Scene& scene, int player, ViewportRect rect, float roll) {
  Object& o = scene.create(player == 1 ? "Camera1" : "Camera2");
  o.transform().set_position({-42, kSurface + 36, 0});
  o.transform().set_euler_angles({30, 90, roll});
  auto& camera = o.add_component<Camera>();
  camera.rect = rect;
  camera.field_of_view = 48;
  camera.far_clip = 1000;
  camera.background = one_shot_art::kBackdrop;
  camera.culling_mask = own_layers(player);
}

Text& label(Object& parent, const char* name, std::string text, Vec2 at, Vec2 size, int font, Color color) {
  return shell::ui_label(parent, name, std::move(text), at, size, {font, color});
}

// One player's half: the message, the skip button, the points, the result and the pad.
Image& build_panel(Object& canvas, int player, const Player& p) {
  const bool one = player == 1;
  const Color own = one ? one_shot_art::kPlayer1 : one_shot_art::kPlayer2;
  const Color other = one ? one_shot_art::kPlayer2 : one_shot_art::kPlayer1;
  Object& panel = shell::ui_element(canvas, one ? "Panel1" : "Panel2", {0, one ? -480.0f : 480.0f}, {1080, 960});
  if (!one) panel.transform().set_local_euler_angles({0, 0, 180});
  Text& message = label(panel, "masseText", "", {0, 120}, {1000, 300}, 56, Color::white());
  message.best_fit = true;
  message.min_size = 30;
  message.max_size = 56;
  Image& skip = shell::ui_image(panel, "Skip", {-360, -380}, {260, 110}, {0.15f, 0.2f, 0.35f, 0.9f},
                                shell::art::rounded_panel(Color::white(), 0.25f));
  label(skip.object(), "Text", "SKIP", {0, 0}, {240, 100}, 52, one_shot_art::kGold);
  skip.object().add_component<Skip>();
  label(panel, "Text1", "0", {420, 330}, {180, 220}, 110, own);
  label(panel, "Text2", "0", {270, 330}, {140, 160}, 70, other);

  Image& picture = shell::ui_image(panel, "Image", {0, 60}, {860, 420}, {0.05f, 0.1f, 0.2f, 0.85f},
                                   shell::art::rounded_panel(Color::white(), 0.12f));
  picture.raycast_target = false;
  shell::add_slide(picture.object(), UiPreset::scale, true).animate_on_enable = false;
  label(picture.object(), "Text", "WIN", {0, 0}, {840, 300}, 150, one_shot_art::kGold);

  Image& ring = shell::ui_image(panel, one ? "ring1" : "ring2", {320, -260}, {260, 260}, {1, 1, 1, 0.25f},
                                shell::art::knob());
  ring.raycast_target = false;
  Image& knob = shell::ui_image(panel, one ? "joystick1" : "joystick2", {320, -260}, {150, 150}, own.with_alpha(0.95f),
                                shell::art::knob());
  knob.object().add_component<AudioSource>().clip = &clip_named("ball_hit_racket");
  OnshotPad& pad = one ? static_cast<OnshotPad&>(knob.object().add_component<joystickGolf2>())
                       : static_cast<OnshotPad&>(knob.object().add_component<joystickGolf22>());
  pad.Ball = &p.ball->transform();
  pad.shadow = p.shadow;
  pad.point = p.dots;
  return knob;
}

void build_onshot_golf(Scene& scene) {
  auto* physics = engine().module<PhysicsWorld3D>();
  physics->set_gravity({0, -kGravity, 0});
  for (int a = kTeeLayer1; a <= kShotLayer2; ++a)
    for (int b = kTeeLayer1; b <= kShotLayer2; ++b) physics->set_layer_collision(a, b, false);

  GameConOneshotgolf& con = scene.create("GameConOneshotgolf").add_component<GameConOneshotgolf>();
  for (int i = 0; i < kCourses; ++i) {
    con.couse[static_cast<size_t>(i)] = &build_course(scene, i, kCourseShapes[i]).transform();
    con.Ballpos.push_back(kBallOnTee);
  }
  auto& holed = scene.create("cupSound").add_component<AudioSource>();
  holed.clip = &clip_named("cheer");
  Player p1 = build_ball(scene, 1, holed);
  Player p2 = build_ball(scene, 2, holed);
  build_camera(scene, 1, {0, 0, 1, 0.5f}, 0);
  build_camera(scene, 2, {0, 0.5f, 1, 0.5f}, 180);

  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  Image& pad1 = build_panel(canvas, 1, p1);
  Image& pad2 = build_panel(canvas, 2, p2);
  tennis::add_tenis2_menu(canvas, {.title = shell::caption(kTitle)});
  shell::add_pause_menu(scene, canvas, {-470, 0});

  con.Ball1 = p1.ball;
  con.Ball2 = p2.ball;
  con.shadow1 = p1.shadow;
  con.shadow2 = p2.shadow;
  con.Panel1 = canvas.find_child("Panel1");
  con.Panel2 = canvas.find_child("Panel2");
  con.JoyStick = {&pad1, &pad2};
}

}  // namespace

REGISTER_SCENE(kScene, build_onshot_golf);

}  // namespace games::golf
