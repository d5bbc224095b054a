// The court-tennis scene "3dBallGame". World units make the rules' numbers
// true: the court's surface lies at y -94.5, so a ball at rest sits at -93
// and one below -94 has fallen off the floor; the net stands at x 172.5;
// "play1" plays the half of smaller x ("open2"), "play2" the other ("open1").
// The players' common parent sits at x 95 with scale 50, so the half limits
// 1.3 and 1.8 are world x 160 and 185 and the serve spots (local 0.84 and
// 2.26) are x 137 and 208, where the tutorial's balls meet the rackets. Gravity 100
// and no drag on the ball: a toss of 80 rises above -65 after 0.52 s and
// comes back into the racket's reach as the computer's swing (0.65 to 0.95 s
// later) turns, and every row of the racket's returns lands in the other half.
// One camera looks straight down, screen up being world -x, so "play2"'s pad
// "joystick" sits at the bottom and "play1"'s "joystick1", turned, at the top.

#include <string>
#include <tuple>

#include "games/baseball/art.hpp"
#include "games/baseball/menuball3d.hpp"
#include "games/baseball/menuball3d_captions.hpp"
#include "games/tennis/ball_shadow.hpp"
#include "games/tennis/ballcollider.hpp"
#include "games/tennis/court_art.hpp"
#include "games/tennis/court_state.hpp"
#include "games/tennis/cpucol.hpp"
#include "games/tennis/joystick.hpp"
#include "games/tennis/tenis_cpu.hpp"
#include "games/tennis/tenis_player.hpp"
#include "games/tennis/wallcol.hpp"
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
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/art.hpp"
#include "shell/common_captions.hpp"
#include "shell/localized.hpp"
#include "shell/scene_kit.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;
using shell::box_collider;
using shell::mesh;

namespace {

constexpr float kGravity = 100;
constexpr float kGround = -94.5f;
constexpr float kNetX = 172.5f;
constexpr float kNetHeight = 6;
constexpr float kHalfLength = 102.5f;  // net to baseline
constexpr float kHalfWidth = 50;
constexpr Vec3 kFloorCentre{172.5f, kGround, 0};
constexpr Vec2 kFloorSize{285, 180};  // x 30 to 315, z -90 to 90
constexpr float kBallDiameter = 3;
constexpr float kRest = kGround + kBallDiameter / 2;
constexpr Vec3 kPlayersOrigin{95, kGround, 0};
constexpr float kPlayersScale = 50;
constexpr Vec3 kPlay1Spot{0.84f, 0, 0}, kPlay2Spot{2.26f, 0, 0};
// The serve's ball lies 11 units to the side of the server, where its turn sweeps.
constexpr Vec3 kStart1{208, kRest, 11}, kStart2{137, kRest, -11};
// The tutorial's balls lie closer beside the servers, so that the scripted returns reach both rackets.
constexpr Vec3 kTutorialBall1{208, kRest, 5}, kTutorialBall2{137, kRest, -5};
constexpr PhysicMaterial kCourtSurface{0.72f, 0.4f, 0.4f};
constexpr PhysicMaterial kBallSurface{0.72f, 0.4f, 0.4f};
// The tutorial's balls lie beside the serve spots: they pass through the match ball and each other.
constexpr int kMatchBallLayer = 9, kTutorialBallLayer = 8;
// The players' bodies meet only the walls round the floor, which meet nothing else.
constexpr int kPlayerLayer = 10, kPlayerWallLayer = 11;
constexpr float kPlayerWallThickness = 10;
// The player's body, in its own units (8 by 40 by 8 world units).
constexpr Vec3 kPlayerBody{0.16f, 0.8f, 0.16f};

// The racket's trigger, in the player's units: 4 to 18 world units out from the player
// (behind it, the turn sweeping it round), 5 wide, from the ground to 36.6 above. Its
// own scale makes h, the ball's height in its space, read -0.2 at 6 units above the
// ground and 0.5 at 23.
constexpr float kRacketOut = 0.22f, kRacketLength = 0.28f, kRacketWidth = 0.1f;
constexpr float kRacketOriginY = 0.218f, kRacketScaleY = 0.49f;

void build_court(Scene& scene) {
  Object& root = scene.create("Court");
  Object& floor = box_collider(root, "ground", kFloorCentre - Vec3{0, 5.2f, 0}, {1, 1, 1}, false, kCourtSurface);
  floor.transform().set_local_scale({kFloorSize.x, 10, kFloorSize.y});
  floor.add_component<MeshRenderer>(MeshShape::box, Color{0.24f, 0.52f, 0.36f, 1});
  // The two halves: "open2" is "play1"'s, "open1" is "play2"'s.
  for (auto [name, sign] : {std::pair{"open2", -1.0f}, {"open1", 1.0f}}) {
    Object& half = box_collider(root, name, {kNetX + sign * kHalfLength / 2, kGround - 5, 0},
                                {1, 1, 1}, false, kCourtSurface);
    half.transform().set_local_scale({kHalfLength, 10, kHalfWidth * 2});
    half.add_component<MeshRenderer>(MeshShape::box, Color{0.2f, 0.42f, 0.7f, 1});
  }
  court::art::CourtLines lines{kGround, kNetX, kHalfLength, kHalfWidth};
  court::art::lines(root, lines);
  court::art::net(root, lines, kNetHeight);
  box_collider(root, "net", {kNetX, kGround + kNetHeight / 2, 0}, {1, kNetHeight, kHalfWidth * 2 + 10}, false,
               PhysicMaterial{0.1f, 0.6f, 0.6f});
  court::art::surroundings(root, kFloorCentre, kFloorSize);
  // The walls drawn round the floor hold the players: solid from their inner face outward.
  constexpr float inner = 0.75f, out = inner - kPlayerWallThickness / 2;
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 ends{side * (kFloorSize.x / 2 - out), 20, 0}, sides{0, 20, side * (kFloorSize.y / 2 - out)};
    const Vec3 end_size{kPlayerWallThickness, 80, kFloorSize.y + 2 * kPlayerWallThickness};
    const Vec3 side_size{kFloorSize.x + 2 * kPlayerWallThickness, 80, kPlayerWallThickness};
    for (auto [at, size] : {std::pair{ends, end_size}, {sides, side_size}})
      box_collider(root, "playerWall", kFloorCentre + at, size, false).set_layer(kPlayerWallLayer);
  }
  // The ball leaving this volume ends the point: off the floor or far above it.
  box_collider(root, "out", kFloorCentre + Vec3{0, 40, 0}, {kFloorSize.x, 95, kFloorSize.y}, true);
}

Object& build_ball(Scene& scene, const char* name, Vec3 at, bool gravity) {
  Object& ball = scene.create(name);
  ball.transform().set_position(at);
  ball.transform().set_local_scale({kBallDiameter, kBallDiameter, kBallDiameter});
  ball.add_component<MeshRenderer>(MeshShape::sphere, Color{0.86f, 0.95f, 0.25f, 1});
  auto& body = ball.add_component<Rigidbody>();
  body.set_use_gravity(gravity);
  body.set_collision_detection(CollisionDetection::continuous);
  ball.add_component<SphereCollider>().set_material(kBallSurface);
  return ball;
}

void build_shadow(Scene& scene, const char* name, Object& ball) {
  Object& shadow = scene.create(name);
  shadow.transform().set_position({ball.transform().position().x, kGround + 0.12f, ball.transform().position().z});
  shadow.transform().set_euler_angles({90, 0, 0});
  shadow.transform().set_local_scale({3.4f, 3.4f, 1});
  auto& sprite = shadow.add_component<SpriteRenderer>();
  sprite.sprite = court::art::shadow();
  sprite.color = Color::white();
  shadow.add_component<Ball_Shadow>().A = &ball;
}

struct Player {
  tenisPlayer* player;
  wallcol* racket;
};

Player build_player(Object& players, const char* name, const char* trigger_name, Vec3 spot, Color shirt,
                    float behind) {
  Object& o = players.create_child(name);
  o.set_tag("Player");
  o.set_layer(kPlayerLayer);
  o.transform().set_local_position(spot);
  auto& body = o.add_component<Rigidbody>();
  body.set_use_gravity(false);
  body.set_constraints(freeze_position_y | freeze_rotation);
  auto& solid = o.add_component<BoxCollider>();
  solid.set_size(kPlayerBody);
  solid.set_center({0, kPlayerBody.y / 2, 0});
  games::baseball::art::figure(o, shirt, 0, 0.32f);
  court::art::racket(o, {behind * kRacketOut, 0.2f, 0}, shirt);
  Object& trigger = o.create_child(trigger_name);
  trigger.transform().set_local_position({behind * kRacketOut, kRacketOriginY, 0});
  trigger.transform().set_local_scale({kRacketLength, kRacketScaleY, kRacketWidth});
  auto& box = trigger.add_component<BoxCollider>();
  box.set_trigger(true);
  box.set_size({1, 1.514f, 1});
  box.set_center({0, 0.293f, 0});
  box.set_enabled(false);
  auto& audio = trigger.add_component<AudioSource>();
  audio.clip = &clip_named("ball_hit_racket");
  auto& hit = trigger.add_component<wallcol>();
  hit.coll = &box;
  hit.Audio = &audio;
  auto& player = o.add_component<tenisPlayer>();
  player.col = &box;
  hit.script_tenisPlayer = &player;
  return {&player, &hit};
}

// The computer's reach: in front of its player, wide and tall enough for lobs.
CPUCOL& build_reach(tenisPlayer& play1) {
  Object& o = play1.object().create_child("CPUCOL");
  auto& box = o.add_component<BoxCollider>();
  box.set_trigger(true);
  box.set_size({0.64f, 1.2f, 1.04f});
  box.set_center({0.2f, 0.6f, 0});
  return o.add_component<CPUCOL>();
}

Text& label(Object& parent, const char* name, std::string text, Vec2 at, Vec2 size, int font, Color color) {
  return shell::ui_label(parent, name, std::move(text), at, size, {font, color});
}

Object& banner(Object& parent, const char* name, Vec2 at, Vec2 size, int font, Color color) {
  Text& t = label(parent, name, "", at, size, font, color);
  auto& slide = shell::add_slide(t.object(), UiPreset::scale, true);
  slide.move_out_motion = {UiPreset::scale, 0.3f, 1.4f, Ease::in};
  slide.scale_out_enabled = true;
  return t.object();
}

// One player's half of the screen: the call, the score, the result on its backdrop.
Object& build_panel(Object& canvas, const char* name, Vec2 at, bool far) {
  Object& panel = shell::ui_element(canvas, name, at, {1080, 960});
  if (far) panel.transform().set_local_euler_angles({0, 0, 180});
  Image& backdrop = shell::ui_image(panel, "Image", {0, 0}, {1080, 960}, {0.05f, 0.1f, 0.2f, 0.7f});
  backdrop.raycast_target = false;
  shell::add_slide(backdrop.object(), UiPreset::scale, true).animate_on_enable = false;
  // Calls, and the tutorial's explanations at 50 px: a long one shrinks to stay whole.
  shell::shrink_to_fit(*banner(panel, "Text1", {0, 120}, {1000, 200}, 110, {1, 0.95f, 0.4f, 1}).get_component<Text>(), 36);
  banner(panel, "Text2", {0, -60}, {1000, 200}, 120, Color::white());
  Object& result = banner(panel, "Text3", {0, 0}, {1000, 260}, 160, {1, 0.85f, 0.3f, 1});
  result.get_component<UiAnimation>()->move_out_motion.delay = 0;
  return panel;
}

// A pad: its knob and, for a person, the ring it moves in. The computer's pad has no
// ring: the computer switches the knob off, and nothing of its pad is drawn.
joystick& build_pad(Object& canvas, const char* name, Vec2 at, bool far, bool ring, tenisPlayer& player,
                    ballcollider& judge, Rigidbody& ball) {
  if (ring)
    shell::ui_image(canvas, (std::string(name) + "Ring").c_str(), at, {240, 240}, {1, 1, 1, 0.25f}, shell::art::knob())
        .raycast_target = false;
  Image& knob = shell::ui_image(canvas, name, at, {150, 150}, {1, 1, 1, 0.9f}, shell::art::knob());
  if (far) knob.transform().set_local_euler_angles({0, 0, 180});
  // Touches wait for a mode from the start menu.
  knob.raycast_target = false;
  knob.object().add_component<AudioSource>().clip = &clip_named("click");
  auto& pad = knob.object().add_component<joystick>();
  pad.scriptTenisPlayer = &player;
  pad.ballScript = &judge;
  pad.ballVerocity = &ball;
  player.joystickSceipt = &pad;
  return pad;
}

Image& build_menu(Object& canvas, Object& ball) {
  Image& menu = shell::ui_image(canvas, "Menu", {0, 0}, {1080, 1920}, {0.04f, 0.1f, 0.18f, 0.82f});
  menu.raycast_target = false;
  auto& fade = shell::add_slide(menu.object(), UiPreset::none, false);
  fade.animate_on_enable = false;
  fade.move_out_enabled = false;
  fade.fade_out_enabled = true;
  fade.fade_out_duration = 0.6f;
  Object& panel = shell::ui_element(menu.object(), "Panel", {0, 0}, {900, 1300});
  namespace captions = games::baseball::menuball3d_captions;
  namespace common = shell::common_captions;
  Text& title = label(panel, "Text",
                      shell::caption(shell::variable::VSCOM ? captions::kTennisVsCom : captions::kTennis), {0, 520},
                      {900, 160}, 90, Color::white());
  shell::shrink_to_fit(title, 50);
  const shell::Localized* buttons[] = {&common::kTutorial, &captions::kShortMatch, &captions::kLongMatch,
                                       &common::kBack};
  for (int i = 0; i < 4; ++i) {
    std::string name = "button" + std::to_string(i);
    Image& b = shell::ui_image(panel, name, {0, 300.0f - i * 190}, {760, 150}, {0.2f, 0.6f, 0.45f, 1},
                               shell::art::rounded_panel(Color::white(), 0.2f));
    label(b.object(), "Caption", shell::caption(*buttons[i]), {0, 0}, {740, 140}, 54, Color::white());
    shell::add_slide(b.object(), i % 2 ? UiPreset::right : UiPreset::left, false);
    b.object().add_component<games::baseball::menuball3D>().ball = &ball;
  }
  return menu;
}

void build_fingers(Object& canvas) {
  for (auto [name, at, far] : {std::tuple{"fingar1", Vec2{380, -750}, false}, {"fingar2", Vec2{-380, 750}, true}}) {
    Image& f = shell::ui_image(canvas, name, at, {90, 150}, {1, 0.95f, 0.85f, 1}, shell::art::knob());
    f.raycast_target = false;
    f.set_enabled(false);
    f.transform().set_local_euler_angles({0, 0, far ? 180.0f : 0.0f});
  }
}

void build_3d_ball_game(Scene& scene) {
  auto& physics = *engine().module<PhysicsWorld3D>();
  physics.set_gravity({0, -kGravity, 0});
  physics.set_layer_collision(kMatchBallLayer, kTutorialBallLayer, false);
  physics.set_layer_collision(kTutorialBallLayer, kTutorialBallLayer, false);
  for (int layer = 0; layer < 32; ++layer) {
    physics.set_layer_collision(kPlayerLayer, layer, layer == kPlayerWallLayer);
    physics.set_layer_collision(kPlayerWallLayer, layer, layer == kPlayerLayer);
  }
  build_court(scene);

  Object& players = scene.create("players");
  players.transform().set_position(kPlayersOrigin);
  players.transform().set_local_scale({kPlayersScale, kPlayersScale, kPlayersScale});
  Player play1 = build_player(players, "play1", "player1", kPlay1Spot, {0.9f, 0.3f, 0.25f, 1}, -1);
  Player play2 = build_player(players, "play2", "player2", kPlay2Spot, {0.25f, 0.45f, 0.9f, 1}, 1);
  CPUCOL& reach = build_reach(*play1.player);

  Object& ball = build_ball(scene, "Sphere", kStart1, true);
  ball.set_layer(kMatchBallLayer);
  auto& bounce = ball.add_component<AudioSource>();
  bounce.clip = &clip_named("bounce");
  bounce.set_enabled(false);
  auto& judge = ball.add_component<ballcollider>();
  judge.Start1 = kStart1;
  judge.Start2 = kStart2;
  judge.Audio = &bounce;
  build_shadow(scene, "Cylinder", ball);
  for (auto [name, at] : {std::pair{"tutorialBall1", kTutorialBall1}, {"tutorialBall2", kTutorialBall2}}) {
    Object& t = build_ball(scene, name, at, false);
    t.set_tag(name);
    t.set_layer(kTutorialBallLayer);
    build_shadow(scene, (std::string(name) + "Shadow").c_str(), t);
  }
  for (Player p : {play1, play2}) {
    p.player->ball = &ball.transform();
    p.racket->ballRidBody = ball.get_component<Rigidbody>();
    p.racket->ballscrpt = &judge;
  }

  Object& eye = scene.create("Main Camera");
  eye.set_tag(Camera::kMainCameraTag);
  eye.transform().set_position({kNetX, 215, 0});
  eye.transform().set_euler_angles({90, -90, 0});
  auto& cam = eye.add_component<Camera>();
  cam.field_of_view = 42;
  cam.far_clip = 1000;
  cam.background = {0.3f, 0.5f, 0.4f, 1};

  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  judge.canvs1 = &build_panel(canvas, "Panel1", {0, 480}, true);
  judge.canvs2 = &build_panel(canvas, "Panel2", {0, -480}, false);
  Rigidbody& ball_body = *ball.get_component<Rigidbody>();
  const bool computer_plays = shell::variable::VSCOM;
  joystick& pad1 = build_pad(canvas, "joystick1", {-380, 720}, true, !computer_plays, *play1.player, judge, ball_body);
  build_pad(canvas, "joystick", {380, -720}, false, true, *play2.player, judge, ball_body);
  Image& menu = build_menu(canvas, ball);
  build_fingers(canvas);

  Object& cpu = scene.create("CPU");
  auto& brain = cpu.add_component<tenisCPU>();
  brain.ballscrpt = &judge;
  brain.ballVerocity = &ball_body;
  brain.scrptTenisPlayer = play1.player;
  brain.colScrpt = &reach;
  brain.ball = &ball.transform();
  brain.Player = &play1.player->transform();
  brain.Player1P = &play2.player->transform();
  brain.rid = play1.player->object().get_component<Rigidbody>();
  brain.menu = &menu;
  brain.joystick = pad1.object().get_component<Image>();

  shell::add_pause_menu(scene, canvas, {470, 0});
}

}  // namespace

REGISTER_SCENE(court::kScene, build_3d_ball_game);

}  // namespace games::tennis
