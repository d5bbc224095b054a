// The jump-golf scene "JumpGolf". Each player has a lane of ground pieces
// along +x, player 1's at z +130 and player 2's at z -130: the practice
// ground with its raised goal (x -520 to -280), then the match course from
// the start piece (x -60 to 40) over a gap to a step 10 up, over a second gap
// onto a slope up to the green (34 up) with the cup at x 340. Gravity 150 and
// a ball 12 across: a jump of 85 rises 24, so the practice goal 30 up needs
// the high jump (110 rises 40); a long pull's jump (40 across) carries about
// 45 on the flat, over the 16-wide gaps. Below -60 lies "OUT"; the cameras
// stop following a ball below -20. Both lanes are the same; in one-player
// mode player 2's lane (the course pointer's first course) is hidden.
//
// The screen is split: "Camera (2)" shows player 1's ball in the lower half,
// "Camera (3)" player 2's in the upper half, turned for the far player;
// "Camera (1)" fills the screen for one player.

#include <array>
#include <string>
#include <vector>

#include "games/golf/ball_col_enter.hpp"
#include "games/golf/ball_colider_jump_golf.hpp"
#include "games/golf/ball_initialize_golf.hpp"
#include "games/golf/ball_shadow_golf_jump.hpp"
#include "games/golf/ball_shadow_golf_jump_saka.hpp"
#include "games/golf/golf_goal.hpp"
#include "games/golf/joystck_jump_golf.hpp"
#include "games/golf/jump_golf_art.hpp"
#include "games/golf/jump_golf_camera.hpp"
#include "games/golf/jump_golf_colparam.hpp"
#include "games/golf/jump_golf_con.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "games/golf/shwdow_onoff.hpp"
#include "games/golf/skip_button.hpp"
#include "games/golf/wdow_onoff2.hpp"
#include "games/tennis/court_art.hpp"
#include "games/tennis/couse_pointer.hpp"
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
#include "shell/mode_1p_2p_view.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"
#include "shell/scene_kit.hpp"

namespace games::golf {

using namespace platform;

namespace {

constexpr float kGravity = 150;
constexpr float kBall = 12;
constexpr float kRest = kBall / 2 + 0.5f;  // a ball's centre put on a piece
constexpr float kSensorRadius = kBall / 2 + 1;
constexpr float kLaneZ = 130;
constexpr float kLaneWidth = 90;
constexpr float kThickness = 20;
constexpr PhysicMaterial kTurf{0.2f, 0.6f, 0.6f};

// A flat ground piece along the lane: x from x0 to x1, its top at `top`,
// `depth` thick, across z0..z1 (lane-local).
struct Flat {
  float x0, x1, top;
  float depth = kThickness;
  float z0 = -kLaneWidth / 2, z1 = kLaneWidth / 2;
};
constexpr Flat kPracticeGround{-520, -340, 0};
constexpr Flat kPracticeStep{-340, -280, 30, 50};
constexpr Flat kStart{-60, 40, 0};
constexpr Flat kStep{56, 150, 10};
// The slope climbs from the second gap's far side to the green.
constexpr Vec2 kSlopeFoot{166, 10}, kSlopeTop{262, 34};
constexpr float kGreenTop = 34;
constexpr float kCupX = 340, kCup = 20;
constexpr Flat kGreen[] = {
    {260, kCupX - kCup / 2, kGreenTop},
    {kCupX + kCup / 2, 390, kGreenTop},
    {kCupX - kCup / 2, kCupX + kCup / 2, kGreenTop, kThickness, -kLaneWidth / 2, -kCup / 2},
    {kCupX - kCup / 2, kCupX + kCup / 2, kGreenTop, kThickness, kCup / 2, kLaneWidth / 2},
};
constexpr Vec3 kPracticeGoal{-310, 30, 0};
// Start points: 0 the race's, 3 the practice's, 4 one player's; 1 and 2 unused.
constexpr Vec3 kMatchStart{-40, kRest, 0};
constexpr Vec3 kPracticeStart{-500, kRest, 0};

// Solid pieces are turf.
Object& box(Object& root, const char* name, Vec3 centre, Vec3 size, bool trigger) {
  return shell::box_collider(root, name, centre, size, trigger, trigger ? PhysicMaterial{} : kTurf);
}

struct Lane {
  Object* root;
  int pieces = 0;  // ground pieces with a shadow sprite each
  Transform* slope_reference;
};

Object& flat(Lane& lane, const Flat& f, float z) {
  const Vec3 size{f.x1 - f.x0, f.depth, f.z1 - f.z0};
  Object& piece = box(*lane.root, "Eath", {(f.x0 + f.x1) / 2, f.top - f.depth / 2, z + (f.z0 + f.z1) / 2}, size, false);
  jump_art::ground(piece, size);
  auto& param = piece.add_component<jumpGolfColparam>();
  param.hight = f.top + 0.1f;
  param.A = lane.pieces++;
  return piece;
}

void slope(Lane& lane, float z) {
  const Vec2 run = kSlopeTop - kSlopeFoot;
  const float length = run.length();
  const float angle = std::atan2(run.y, run.x) * kRad2Deg;
  const Vec2 normal = Vec2{-run.y, run.x} / length;
  const Vec2 centre = (kSlopeFoot + kSlopeTop) / 2 - normal * (kThickness / 2);
  const Vec3 size{length, kThickness, kLaneWidth};
  Object& piece = box(*lane.root, "Eath", {centre.x, centre.y, z}, size, false);
  piece.transform().set_euler_angles({0, 0, angle});
  jump_art::ground(piece, size);
  piece.add_component<BallColEnter>();
  // Its local z runs along the lane from behind the practice ground, so it is
  // positive wherever a ball can be.
  Object& reference = lane.root->create_child("slopeReference");
  reference.transform().set_position({-700, 0, z});
  reference.transform().set_euler_angles({0, 90, 0});
  lane.slope_reference = &reference.transform();
}

Lane build_lane(Scene& scene, const char* name, float z) {
  Lane lane{&scene.create(name), 0, nullptr};
  flat(lane, kPracticeGround, z);
  flat(lane, kPracticeStep, z);
  box(*lane.root, "TutoGoal", kPracticeGoal + Vec3{0, 7, z}, {40, 14, 70}, true);
  jump_art::goal_marker(*lane.root, kPracticeGoal + Vec3{0, 0, z}, 40);
  flat(lane, kStart, z);
  // A backstop behind each start, so a ball put back rolling backwards stays on.
  for (float x : {kPracticeGround.x0, kStart.x0}) {
    Object& rim = box(*lane.root, "backstop", {x - 2, 4, z}, {4, 8, kLaneWidth}, false);
    jump_art::ground(rim, {4, 8, kLaneWidth});
  }
  flat(lane, kStep, z);
  slope(lane, z);
  for (const Flat& f : kGreen) flat(lane, f, z);
  Object& cup = box(*lane.root, "cup", {kCupX, kGreenTop - 14, z}, {kCup - 1, 10, kCup - 1}, true);
  cup.add_component<GolfGoal>();
  jump_art::cup(*lane.root, {kCupX, kGreenTop, z}, kCup);
  // A holed ball goes out just below the cup and back to its start.
  box(*lane.root, "OUT", {kCupX, kGreenTop - 30, z}, {kCup - 1, 8, kCup - 1}, true);
  box(*lane.root, "OUT", {0, -70, z}, {1600, 20, 2 * kLaneZ + 160}, true);
  return lane;
}

struct Ball {
  Object* body;
  BallColiderJumpGolf* sensor;
  Transform* arrow_holder;
};

Ball build_ball(Scene& scene, int player, const Lane& lane, float z) {
  const bool one = player == 1;
  const Vec3 lane_offset{0, 0, z};
  Object& ball = scene.create(one ? "Sphere1" : "Sphere2");
  ball.transform().set_position(kPracticeStart + lane_offset);
  ball.transform().set_local_scale({kBall, kBall, kBall});
  ball.add_component<MeshRenderer>(MeshShape::sphere, one ? jump_art::kPlayer1 : jump_art::kPlayer2);
  auto& body = ball.add_component<Rigidbody>();
  body.set_use_gravity(false);
  body.set_collision_detection(CollisionDetection::continuous);
  ball.add_component<SphereCollider>().set_material(kTurf);
  auto& placement = ball.add_component<BallInitializeGolf>();
  const Vec3 match = kMatchStart + lane_offset;
  placement.pos = {match, match, match, kPracticeStart + lane_offset, match};

  // The sensor follows the ball without turning, so the arrow rides on it.
  Object& cube = scene.create(one ? "Cube1" : "Cube2");
  Object& sensor = cube.create_child(ball.name());
  sensor.transform().set_position(ball.transform().position());
  auto& sensor_body = sensor.add_component<Rigidbody>();
  sensor_body.set_kinematic(true);
  sensor_body.set_use_gravity(false);
  auto& sphere = sensor.add_component<SphereCollider>();
  sphere.set_radius(kSensorRadius);
  sphere.set_trigger(true);
  auto& colider = sensor.add_component<BallColiderJumpGolf>();
  colider.A = &ball.transform();
  // Player 2's pad vectors are turned half round: so is the arrow's frame.
  Object& holder = sensor.create_child("arrowHolder");
  holder.transform().set_local_euler_angles({0, one ? 0.0f : 180.0f, 0});

  // The ground shadows: one sprite per ground piece, shown by the column under the ball.
  Object& column = scene.create(one ? "shadowColumn1" : "shadowColumn2");
  auto& column_body = column.add_component<Rigidbody>();
  column_body.set_kinematic(true);
  column_body.set_use_gravity(false);
  auto& column_box = column.add_component<BoxCollider>();
  column_box.set_size({4, 300, 4});
  column_box.set_center({0, -150, 0});
  column_box.set_trigger(true);
  shwdowONOFF& shadows = one ? column.add_component<shwdowONOFF>() : column.add_component<wdowONOFF2>();
  shadows.A = &ball.transform();
  for (int i = 0; i < lane.pieces; ++i) {
    Object& s = scene.create("groundShadow");
    s.transform().set_position(ball.transform().position());
    s.transform().set_euler_angles({90, 0, 0});
    auto& sprite = s.add_component<SpriteRenderer>();
    sprite.sprite = tennis::court::art::shadow();
    sprite.set_enabled(false);
    s.add_component<Ball_ShadowGolfJump>().A = &ball;
    shadows.shadow.push_back(&sprite);
  }
  // The slope shadow lies along the slope.
  Object& saka = scene.create("slopeShadow");
  saka.transform().set_position(ball.transform().position() - Vec3{0, 500, 0});
  auto& follow = saka.add_component<Ball_ShadowGolfJumpSAKA>();
  follow.A = &ball;
  follow.B = lane.slope_reference;
  Object& tilt = saka.create_child("sprite");
  const Vec2 run = kSlopeTop - kSlopeFoot;
  tilt.transform().set_local_euler_angles({0, 0, std::atan2(run.y, run.x) * kRad2Deg});
  Object& flat_sprite = tilt.create_child("shadow");
  flat_sprite.transform().set_local_euler_angles({90, 0, 0});
  flat_sprite.transform().set_local_scale({17, 17, 17});
  flat_sprite.add_component<SpriteRenderer>().sprite = tennis::court::art::shadow();
  return {&ball, &colider, &holder.transform()};
}

Camera& build_camera(Scene& scene, const char* name, Object& ball, ViewportRect rect, float field_of_view,
                     float pitch, float roll, float depth) {
  Object& o = scene.create(name);
  o.set_tag("1Pcamera");
  o.transform().set_euler_angles({pitch, 90, roll});
  auto& camera = o.add_component<Camera>();
  camera.rect = rect;
  camera.field_of_view = field_of_view;
  camera.far_clip = 2000;
  camera.depth = depth;
  camera.background = jump_art::kSky;
  o.add_component<JumpGolfCamera>().Ball = &ball.transform();
  return camera;
}

Text& label(Object& parent, const char* name, std::string text, Vec2 at, Vec2 size, int font, Color color) {
  return shell::ui_label(parent, name, std::move(text), at, size, {font, color});
}

struct Side {
  Object* root;
  Text* message;
  Image* pad;
  Object* skip;
};

// One player's half: the message, the pad and the practice skip button.
Side build_side(Object& canvas, int player, const Ball& ball, bool one_player) {
  const bool one = player == 1;
  Object& side = shell::ui_element(canvas, one ? "Player1" : "Player2", {0, one ? -480.0f : 480.0f}, {1080, 960});
  if (!one) side.transform().set_local_euler_angles({0, 0, 180});
  // Best fit up to the box's height: the countdown's "3", "2", "1" and
  // "Start" fill it and read at a glance; the long practice lines take the
  // size their width allows.
  Text& message = label(side, "Text", "", {0, 230}, {1040, 260}, 54, Color::white());
  message.best_fit = true;
  message.min_size = 30;
  message.max_size = 200;

  // The knob's parent carries the jump sound; one player's knob starts 50 up and left.
  const Vec2 at{300, -250};
  Object& holder = shell::ui_element(side, one ? "pad1" : "pad2", at, {260, 260});
  auto& sound = holder.add_component<AudioSource>();
  sound.clip = &clip_named("bounce");
  const Vec2 ring_at = one_player ? Vec2{-50, 50} : Vec2{};
  Image& ring = shell::ui_image(holder, "ring", ring_at, {260, 260}, {1, 1, 1, 0.25f}, shell::art::knob());
  ring.raycast_target = false;
  Image& knob = shell::ui_image(holder, one ? "joystick1" : "joystick2", {0, 0}, {150, 150},
                                (one ? jump_art::kPlayer1 : jump_art::kPlayer2).with_alpha(0.95f), shell::art::knob());
  auto& pad = knob.object().add_component<joystckJumpGolf>();
  pad.Ball = &ball.body->transform();
  pad.scrpt = ball.sensor;
  Object& houko = ball.arrow_holder->object().create_child("houko");
  pad.houko = &houko.transform();
  pad.meshYAJIRUSI = &jump_art::arrow(houko, jump_art::kGold);
  pad.AudClip = &clip_named("bounce");

  Object* skip = nullptr;
  if (one || !one_player) {
    // The label is the button: once it goes out, nothing of it is left to tap.
    Text& button = label(side, one ? "skip1" : "skip2", "SKIP", {-360, -380}, {300, 120}, 64, jump_art::kGold);
    button.raycast_target = true;
    button.object().add_component<skipButton>();
    skip = &button.object();
  }
  return {&side, &message, &knob, skip};
}

// A result panel: its "Image" (the picture, with the caption "Text") pops in at the end.
Object& build_panel(Object& canvas, int player, Text*& caption) {
  const bool one = player == 1;
  Object& panel = shell::ui_element(canvas, one ? "Panel1" : "Panel2", {0, one ? -480.0f : 480.0f}, {900, 460});
  if (!one) panel.transform().set_local_euler_angles({0, 0, 180});
  Image& picture = shell::ui_image(panel, "Image", {0, 0}, {900, 460}, {0.05f, 0.1f, 0.2f, 0.82f},
                                   shell::art::rounded_panel(Color::white(), 0.12f));
  picture.raycast_target = false;
  shell::add_slide(picture.object(), UiPreset::scale, true).animate_on_enable = false;
  caption = &label(picture.object(), "Text", "", {0, 0}, {880, 300}, 150, jump_art::kGold);
  return panel;
}

constexpr shell::Localized kTitle{"JumpGolf", "ジャンプゴルフ", "Golf Lompat", "跳跃高尔夫", "점프 골프"};
// One player, the label reads its own "1 player mode" and the best time.
constexpr shell::Localized kTwoPlayers{"2 players mode", "2人プレイモード", "Mode 2 pemain", "双人模式", "2인 모드"};

void build_menu(Object& canvas, Object& lane1, Object& lane2) {
  tennis::Tenis2MenuParts menu = tennis::add_tenis2_menu(canvas, {.title = shell::caption(kTitle)});
  Text& mode =
      label(*menu.panel, "TextJumpGolf", shell::caption(kTwoPlayers), {0, 260}, {900, 140}, 44, jump_art::kGold);
  mode.object().add_component<shell::mode1P2PView>();
  auto& courses = menu.panel->create_child("cousePointer").add_component<tennis::cousePointer>();
  courses.couse = {&lane2, &lane1};
}

void build_jump_golf(Scene& scene) {
  engine().module<PhysicsWorld3D>()->set_gravity({0, -kGravity, 0});
  const bool one_player = shell::variable::VSCOM;
  Lane lane1 = build_lane(scene, "course1", kLaneZ);
  Lane lane2 = build_lane(scene, "course2", -kLaneZ);
  Object& sea = scene.create("Sea");
  jump_art::water(sea, {0, -62, 0}, {3000, 2000});

  Ball ball1 = build_ball(scene, 1, lane1, kLaneZ);
  Ball ball2 = build_ball(scene, 2, lane2, -kLaneZ);

  build_camera(scene, "Camera (1)", *ball1.body, {0, 0, 1, 1}, 38, 45, 0, 0);
  build_camera(scene, "Camera (2)", *ball1.body, {0, 0, 1, 0.5f}, 28, 42.2f, 0, 1);
  build_camera(scene, "Camera (3)", *ball2.body, {0, 0.5f, 1, 0.5f}, 28, 42.2f, 180, 1);

  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  Side side1 = build_side(canvas, 1, ball1, one_player);
  Side side2 = build_side(canvas, 2, ball2, one_player);
  Text* result1 = nullptr;
  Text* result2 = nullptr;
  Object& panel1 = build_panel(canvas, 1, result1);
  Object& panel2 = build_panel(canvas, 2, result2);
  Text& clock = label(canvas, "timeText", "", {0, 820}, {700, 160}, 96, Color::white());

  Object& controller = scene.create("JumpGolfCon");
  controller.add_component<AudioSource>().clip = &clip_named("beep_mid");
  auto& con = controller.add_component<JumpGolfCon>();
  con.Ball = {ball1.body->get_component<Rigidbody>(), ball2.body->get_component<Rigidbody>()};
  con.panel = {&panel2, &panel1};
  con.Text = {side2.message, side1.message};
  con.joystick = {side1.pad, side2.pad};
  con.resultText = {result2, result1};
  con.practiceSkip = {side1.skip, side2.skip};
  con.timeText = &clock;

  build_menu(canvas, *lane1.root, *lane2.root);
  shell::add_pause_menu(scene, canvas, {-470, 0});
}

}  // namespace

REGISTER_SCENE(jump::kScene, build_jump_golf);

}  // namespace games::golf
