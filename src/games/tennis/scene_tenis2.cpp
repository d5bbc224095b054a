// The scene "tenis2", basket tennis: the court seen from above, the basket on
// its sweeping rail in the middle, "play1" (far, top of the screen; the
// computer in one-player mode) and "play2" (near, bottom), six balls and their
// shadows, the bumpers, the out zone, and the canvas with both pads, scores,
// texts, result panels, the tutorial's fingers, the start menu and the pause menu.
//
// Layout (world units): the court runs along x from 50 to 350 and across z from
// -280 to -170, its floor at y -130; the basket's pipe stands at (200, -225)
// with the serve points 20 to either side at y -80; the players swing at
// y -80 on their baselines x 88 and 312 and slide along z within 60 of the
// middle. The basket's rail is scaled by 40 along z, so its sweep between
// local z 0.7 and 1.4 moves it 14 to either side of the middle (1.05): the
// bucket stays well inside the side lines and clear of the pause button, and
// near enough to the middle that the sweep's baskets still come. The
// racket and computer thresholds (78, 318, the z bands, the x bands of the
// computer, the tutorial's stop at 312) assume exactly these places.
//
// Tuning: gravity 70; the serve D = (60, 54): a ball leaves the pipe, peaks
// over the court and comes down through the racket's height on the baseline
// after about 1.5 s. The bucket is a trough 48 long (along the flight) and 13
// wide inside, its rim 39.5 above the serve height. Its length takes every
// return's height and a spread of hit points: one at (70, 80) from the baseline
// clears the near rim and meets the far wall below its top, and so does the
// table's steepest (84).
// Its width decides the aim: the computer's returns, aimed by its bands, land
// within about 17 of the middle and score about half the time while the basket
// stands still; a person who picks the racket's angle for the ball scores more.

#include <string>

#include "games/tennis/addforcearth2.hpp"
#include "games/tennis/addforcerath.hpp"
#include "games/tennis/adfoce.hpp"
#include "games/tennis/ball_initialize.hpp"
#include "games/tennis/ball_position.hpp"
#include "games/tennis/ballcollider_tenis2.hpp"
#include "games/tennis/basket_art.hpp"
#include "games/tennis/cpucol_tenis2.hpp"
#include "games/tennis/goalpost.hpp"
#include "games/tennis/joystick_tenis2.hpp"
#include "games/tennis/pointcount.hpp"
#include "games/tennis/tenis2_cpu.hpp"
#include "games/tennis/tenis2_menu_builder.hpp"
#include "games/tennis/tenisplayer2.hpp"
#include "games/tennis/wallcol_tenis2.hpp"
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
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/art.hpp"
#include "shell/localized.hpp"
#include "shell/mode_1p_2p_view.hpp"
#include "shell/scene_kit.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;
using shell::mesh;

namespace {

constexpr float kGravity = 70;
constexpr float kFloorY = -130;
constexpr float kServeY = -80;
constexpr Vec3 kMiddle{200, kServeY, -225};
constexpr float kBaselineOffset = 112;  // from the middle to either player
constexpr float kPlayerRange = 60;      // how far a player slides from the middle
constexpr float kBallDiameter = 6;
// Parked balls lie under the ground, below the out zone and beyond a side line: no
// camera sees them and their shadows stay off. At x 200 the computer chases none.
constexpr Vec3 kParking{200, kFloorY - 60, -375};
const std::vector<float> kServe{60, 54, 0};
constexpr basket_art::TowerShape kTower{.floor_drop = kServeY - kFloorY,
                                        .pipe_radius = 6,
                                        .bottom = 20,
                                        .rim = 39.5f,
                                        .inside = {24, 6.5f},
                                        .wall_piece = 8};
// The rail's scale along z: the sweep between its local z 0.7 and 1.4 moves the
// basket 14 to either side of the middle (1.05).
constexpr float kRailScale = 40;

// Layers: the players' bodies meet only the walls that keep them on the court.
constexpr int kPlayerLayer = 8;
constexpr int kPlayerWallLayer = 9;

constexpr Color kNear{0.25f, 0.5f, 0.95f, 1};  // "play2"
constexpr Color kFar{0.92f, 0.3f, 0.25f, 1};   // "play1"
constexpr Vec3 kTurned{0, 0, 180};

constexpr shell::Localized kTitle{"Basket Tennis", "バスケットテニス", "Tenis Keranjang", "篮子网球", "바스켓 테니스"};

using shell::caption;

Object& solid_box(Object& root, const char* name, Vec3 at, Vec3 size, Color color) {
  Object& o = mesh(root, name, MeshShape::box, color, at, size);
  o.add_component<BoxCollider>();
  return o;
}

Object& trigger_box(Object& parent, const char* name, Vec3 at, Vec3 size) {
  return shell::box_collider(parent, name, at, size, true);
}

// The court, the out zone under it, the bumpers and the walls at the ends of the baselines.
void build_court(Scene& scene) {
  Object& court = scene.create("Court");
  basket_art::court(court, kFloorY);
  trigger_box(court, "OUT", {200, kFloorY - 20, -225}, {900, 30, 700});
  // Posts beside the basket pop a ball up and over into it.
  for (float side : {-1.0f, 1.0f}) {
    Object& post = mesh(court, "post", MeshShape::cylinder, {0.85f, 0.85f, 0.9f, 1}, {200, kFloorY + 30, -225 + side * 47},
                        {10, 30, 10});
    post.add_component<CylinderCollider>();
    post.add_component<adfoce>().add = {0, 85, -side * 25};
  }
  // Boards behind the baselines send a low ball back along the court.
  Object& far_board = solid_box(court, "board1", {46, kFloorY + 15, -225}, {4, 30, 110}, {0.9f, 0.75f, 0.3f, 1});
  auto& only_far = far_board.add_component<addforcearth2>();
  only_far.TargetName = "Sphere1";
  only_far.Addforces = 55;
  solid_box(court, "board2", {354, kFloorY + 15, -225}, {4, 30, 110}, {0.9f, 0.75f, 0.3f, 1})
      .add_component<Addforcerath>()
      .Addforces = -55;
  for (float x : {kMiddle.x - kBaselineOffset, kMiddle.x + kBaselineOffset})
    for (float side : {-1.0f, 1.0f}) {
      Object& wall = court.create_child("playerWall");
      wall.set_layer(kPlayerWallLayer);
      wall.transform().set_position({x, kServeY, kMiddle.z + side * (kPlayerRange + 10)});
      wall.add_component<BoxCollider>().set_size({40, 80, 10});
    }
}

// The basket on its rail, with its serve points and scoring trigger.
GOALPOST& build_basket(Scene& scene) {
  Object& rail = scene.create("goalRail");
  rail.transform().set_position({kMiddle.x, 0, kMiddle.z - 1.05f * kRailScale});
  rail.transform().set_local_scale({1, 1, kRailScale});
  Object& basket = rail.create_child("GOAL");
  basket.transform().set_local_position({0, kServeY, 1.05f});
  basket.transform().set_local_scale({1, 1, 1 / kRailScale});
  basket_art::tower(basket, kTower);
  for (Transform* part : basket.transform().children()) {
    Object& o = part->object();
    if (o.name() == "Pipe")
      o.add_component<CylinderCollider>();
    else
      o.add_component<BoxCollider>().set_material(PhysicMaterial{0.3f, 0.3f, 0.35f});
  }
  for (auto [name, side] : {std::pair{"startpos0", 1.0f}, {"startpos1", -1.0f}})
    basket.create_child(name).transform().set_local_position({side * 20, 0, 0});
  Object& goal = basket.create_child("goalTrigger");
  goal.transform().set_local_position({0, kTower.bottom + 5, 0});
  auto& inside = goal.add_component<BoxCollider>();
  inside.set_size({kTower.inside.x * 2 - 2, 9, kTower.inside.y * 2 - 2});
  inside.set_trigger(true);
  goal.add_component<pointcount>();
  auto& post = basket.add_component<GOALPOST>();
  post.D = kServe;
  return post;
}

struct Player {
  tenisplayer2* player;
  Object* racket;
};

// A player on its baseline: body, reach trigger, racket trigger ("player1" or
// "player2") on the arm, which points away from the basket.
Player build_player(Object& players, const char* name, const char* racket_name, float x, Color shirt) {
  float arm = x < 0 ? -1.0f : 1.0f;
  Object& side = players.create_child(name);
  side.set_tag("Player");
  side.set_layer(kPlayerLayer);
  side.transform().set_local_position({x, 0, 0});
  basket_art::player(side, shirt, kServeY - kFloorY, arm);
  auto& body = side.add_component<Rigidbody>();
  body.set_use_gravity(false);
  body.set_constraints(freeze_position_x | freeze_position_y | freeze_rotation);
  side.add_component<BoxCollider>().set_size({8, 40, 8});
  trigger_box(side, "reach", {0, -5, 0}, {50, 75, 64});
  Object& racket = side.create_child(racket_name);
  racket.transform().set_local_position({arm * 17, -5, 0});
  // Its x axis points out along the arm: the far end of the racket is its +x.
  racket.transform().set_local_euler_angles({0, arm > 0 ? 0.0f : 180.0f, 0});
  racket.transform().set_local_scale({22, 40, 10});
  auto& hit = racket.add_component<BoxCollider>();
  hit.set_trigger(true);
  hit.set_enabled(false);
  auto& sound = racket.add_component<AudioSource>();
  sound.clip = &clip_named("ball_hit_racket");
  auto& response = racket.add_component<WallcolTenis2>();
  response.coll = &hit;
  response.Audio = &sound;
  auto& player = side.add_component<tenisplayer2>();
  player.col = &hit;
  return {&player, &racket};
}

Object& build_ball(Scene& scene, const char* name, Color color) {
  Object& ball = scene.create(name);
  ball.transform().set_position({kMiddle.x, kServeY, kMiddle.z});
  ball.transform().set_local_scale({kBallDiameter, kBallDiameter, kBallDiameter});
  ball.add_component<MeshRenderer>(MeshShape::sphere, color);
  auto& body = ball.add_component<Rigidbody>();
  body.set_use_gravity(false);
  body.set_collision_detection(CollisionDetection::continuous);
  auto& sphere = ball.add_component<SphereCollider>();
  sphere.set_material(PhysicMaterial{0.4f, 0.4f, 0.5f});
  sphere.set_enabled(false);
  auto& audio = ball.add_component<AudioSource>();
  audio.clip = &clip_named("bounce");
  audio.set_enabled(false);
  ball.add_component<BallInitialize>().parking = kParking;
  ball.add_component<ballcolliderTenis2>();
  // Shown by its first serve.
  ball.set_active(false);
  return ball;
}

void build_shadow(Scene& scene, Object& ball, int index) {
  Object& shadow = mesh(scene.create("shadows" + std::to_string(index)), "ballShadow", MeshShape::cylinder,
                        {0.06f, 0.12f, 0.26f, 1}, {kMiddle.x, kFloorY + 0.3f, kMiddle.z}, {kBallDiameter, 0.05f, kBallDiameter});
  shadow.get_component<MeshRenderer>()->lit = false;
  shadow.add_component<ballPosition>().A = &ball;
}

Text& label(Object& parent, const char* name, std::string text, Vec2 at, Vec2 size, int font, Color color,
            bool far) {
  Text& t = shell::ui_label(parent, name, std::move(text), at, size, {font, color});
  if (far) t.transform().set_local_euler_angles(kTurned);
  return t;
}

// A label that pops in (and out) by its scale; one that starts out waits for its first showing.
Text& pop_label(Object& parent, const char* name, Vec2 at, Vec2 size, int font, Color color, bool far,
                bool start_out = true) {
  Text& t = label(parent, name, start_out ? "" : "0", at, size, font, color, far);
  auto& slide = shell::add_slide(t.object(), UiPreset::scale, start_out);
  slide.animate_on_enable = false;
  slide.move_out_motion = {UiPreset::scale, 0.3f, 0, Ease::in};
  slide.scale_out_enabled = true;
  return t;
}

// A pad: the knob "joystick" (near) or "joystick1" (far) and, for a person, the track it slides along.
joystickTenis2& build_pad(Object& canvas, const char* name, Vec2 at, bool far, bool track, tenisplayer2& player) {
  if (track)
    shell::ui_image(canvas, std::string(name) + "Track", at, {300, 150}, Color::white(), basket_art::pad_track())
        .raycast_target = false;
  Image& knob = shell::ui_image(canvas, name, at, {150, 150}, Color::white(), shell::art::knob());
  if (far) knob.transform().set_local_euler_angles(kTurned);
  auto& pad = knob.object().add_component<joystickTenis2>();
  pad.scriptTenisPlayer = &player;
  player.joystickSceipt = &pad;
  return pad;
}

void build_tutorial_pointers(Object& canvas) {
  for (auto [name, at, far] : {std::tuple{"fingar1", Vec2{0, -1060}, false}, {"fingar2", Vec2{0, 1060}, true}}) {
    Image& f = shell::ui_image(canvas, name, at, {110, 190}, Color::white(), basket_art::finger());
    f.raycast_target = false;
    f.set_enabled(false);
    if (far) f.transform().set_local_euler_angles(kTurned);
  }
  for (auto [name, at, far] : {std::tuple{"tutorialText1", Vec2{0, -440}, false}, {"tutorialText2", Vec2{0, 440}, true}}) {
    Text& line = label(canvas, name, "", at, {900, 110}, 64, Color::white(), far);
    // The longest line, the Chinese release, takes the box's width at a little less.
    shell::shrink_to_fit(line, 36);
    Image& arrow = shell::ui_image(line.object(), "Image", {0, 110}, {220, 110}, Color::white(), basket_art::swipe_arrow());
    arrow.raycast_target = false;
    arrow.set_enabled(false);
  }
}

// One half's result: the dimmed half "image" 0 or 1 and its label, 2 or 3.
std::pair<Transform*, Transform*> build_result(Object& canvas, const char* name, bool far, bool turned = false) {
  Vec2 at{0, far ? 480.0f : -480.0f};
  Image& half = shell::ui_image(canvas, name, at, {1080, 960}, {0.02f, 0.04f, 0.1f, 0.6f});
  half.raycast_target = false;
  shell::add_slide(half.object(), UiPreset::scale, true).animate_on_enable = false;
  Text& verdict = pop_label(canvas, (std::string(name) + "Text").c_str(), at, {900, 300}, 200,
                            far ? kFar : kNear, turned);
  return {&half.transform(), &verdict.transform()};
}

void build_scene(Scene& scene) {
  // One player reads the computer's labels from the near side too.
  const bool one_player = shell::variable::VSCOM;
  const bool turned = !one_player;
  auto* physics = engine().module<PhysicsWorld3D>();
  physics->set_gravity({0, -kGravity, 0});
  physics->set_layer_collision(kPlayerLayer, 0, false);
  physics->set_layer_collision(kPlayerWallLayer, 0, false);

  build_court(scene);
  GOALPOST& post = build_basket(scene);

  Object& players = scene.create("players");
  players.transform().set_position(kMiddle);
  Player play1 = build_player(players, "play1", "player1", -kBaselineOffset, kFar);
  Player play2 = build_player(players, "play2", "player2", kBaselineOffset, kNear);
  Object& cpu_reach = trigger_box(play1.player->object(), "CPUcol", {-5, -5, 0}, {26, 80, 64});
  auto& cpu_col = cpu_reach.add_component<CPUCOLtenis2>();

  for (int i = 0; i < GOALPOST::kBalls; ++i) {
    bool sphere = i < 3;
    Object& ball = build_ball(scene, sphere ? "Sphere" : "Sphere1", sphere ? Color{0.85f, 0.95f, 1, 1} : Color{1, 0.95f, 0.55f, 1});
    build_shadow(scene, ball, i);
    post.ball.push_back(&ball);
  }

  Object& eye = scene.create("Main Camera");
  eye.set_tag(Camera::kMainCameraTag);
  eye.transform().set_position({kMiddle.x, 205, kMiddle.z});
  // Looking down, the screen's up along -x: "play1" at the top, "play2" at the bottom.
  eye.transform().set_euler_angles({90, 270, 0});
  auto& camera = eye.add_component<Camera>();
  camera.field_of_view = 62;
  camera.far_clip = 1000;
  camera.background = {0.1f, 0.2f, 0.16f, 1};

  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  post.canvs = &canvas;

  // Scores: each side's own count pops in big, the other side's count small beside
  // it, clear of the row where the tutorial writes its lines.
  std::vector<Text*> scores{
      &pop_label(canvas, "point2", {-300, -330}, {300, 260}, 150, kNear, false, false),
      &pop_label(canvas, "point1", {300, 330}, {300, 260}, 150, kFar, turned, false),
      &label(canvas, "other1", "0", {-165, -370}, {120, 90}, 60, kFar, false),
      &label(canvas, "other2", "0", {165, 370}, {120, 90}, 60, kNear, turned),
  };
  post.object().find_child("goalTrigger")->get_component<pointcount>()->TXT = scores;
  post.TXT = {&pop_label(canvas, "rules2", {0, -200}, {1000, 120}, 58, Color::white(), false),
              &pop_label(canvas, "rules1", {0, 200}, {1000, 120}, 58, Color::white(), turned),
              &label(canvas, "line2", "", {0, -120}, {1000, 180}, 50, Color::white(), false),
              &label(canvas, "line1", "", {0, 120}, {1000, 180}, 50, Color::white(), turned)};
  // A rule that takes two lines in some language shrinks to one.
  for (Text* rule : {post.TXT[0], post.TXT[1]}) shell::shrink_to_fit(*rule, 36);

  joystickTenis2& far_pad = build_pad(canvas, "joystick1", {0, 800}, true, !one_player, *play1.player);
  build_pad(canvas, "joystick", {0, -800}, false, true, *play2.player);

  Object& cpu = scene.create("CPU");
  auto& brain = cpu.add_component<tenis2CPU>();
  brain.scrptTenisPlayer = play1.player;
  brain.colScrpt = &cpu_col;
  brain.Player = &play1.player->transform();
  brain.rid = play1.player->object().get_component<Rigidbody>();
  brain.joystick = far_pad.object().get_component<Image>();
  post.CPU = &brain;

  auto [near_half, near_verdict] = build_result(canvas, "result2", false);
  auto [far_half, far_verdict] = build_result(canvas, "result1", true, turned);
  post.image = {near_half, far_half, near_verdict, far_verdict};

  build_tutorial_pointers(canvas);
  Tenis2MenuParts menu = add_tenis2_menu(canvas, {.title = caption(kTitle), .button = {0.95f, 0.55f, 0.15f, 1}});
  shell::ui_label(*menu.panel, "mode", "", {0, 270}, {900, 80}, {48, {1, 0.9f, 0.4f, 1}})
      .object()
      .add_component<shell::mode1P2PView>();
  // Above the menu, so a match can be paused from its first second.
  shell::add_pause_menu(scene, canvas, {470, 0});
}

}  // namespace

REGISTER_SCENE("tenis2", build_scene);

}  // namespace games::tennis
