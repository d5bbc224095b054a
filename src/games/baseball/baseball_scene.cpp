/*
 * Assembles the baseball scene in code, for two players sharing one screen or for one against the
 * computer, and links its components by pointer. The steps run in order of dependency: field and
 * zones, the two sides, the balls at the pitcher's hand, the cameras, then the canvas with its
 * panels, menu and sticks. Builders hand back what later steps need, so a step can move only as
 * far as the results it takes allow. Once built, the scene is driven by the attached components;
 * the mode decides the camera set, the panel layout and whether the computer player, record board
 * and name window exist.
 */
#include "games/baseball/baseball_scene.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/baseball/art.hpp"
#include "games/baseball/base_ball_cpu.hpp"
#include "games/baseball/baseball_player.hpp"
#include "games/baseball/baseball_sphere.hpp"
#include "games/baseball/bat_col.hpp"
#include "games/baseball/batting_range.hpp"
#include "games/baseball/button_enter.hpp"
#include "games/baseball/coll_enter.hpp"
#include "games/baseball/hi_score.hpp"
#include "games/baseball/input_field_scrpt.hpp"
#include "games/baseball/joy_stick_baseball.hpp"
#include "games/baseball/menuball3d.hpp"
#include "games/baseball/menuball3d_captions.hpp"
#include "games/baseball/public_hensuu.hpp"
#include "games/baseball/tutorlal_ball.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_catalogue.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/art.hpp"
#include "shell/common_captions.hpp"
#include "shell/localized.hpp"
#include "shell/scene_kit.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace games::baseball {

using namespace platform;

namespace {

// Set on the physics world as a whole, so it pulls every body that uses gravity. A ball let go
// without drag from the hand's height of 13.8 needs sqrt(2 * 13.8 / 70), about 0.63 seconds, to
// fall to the ground.
constexpr float kGravity = 70;          // downward, world units per second squared
// Positions inside a side are in units of this scale: the local height 0.25 of a side is 0.25 *
// 55.2 = 13.8 world units. Changing it moves the hand, the bat and its trigger together, but not
// the field zones, which are in world units.
constexpr float kPlayersScale = 55.2f;  // the sides' common parent
constexpr float kPlayersYaw = 20;
constexpr float kPlayersX = 67.2f, kPlayersZ = -35.1f;
// Multiplies with the players' scale: the hand point at -1.5 along the arm ends up 1.5 * 0.15 *
// 55.2, about 12.4 world units, from the pivot.
constexpr float kRoteScale = 0.15f;  // across the arm and the bat; along the bat 1
// The bat's trigger sits this far behind the bat (pivot units, about 4.5 world
// units square on), so the ball meets it square on from 39 to 46 steps after a
// slow pitch's release: every timing window of the straight and the breaking
// types (bases 40 and 42) lies inside, and those of the fast types (base 33) too.
constexpr float kBatTriggerLag = -0.55f;
constexpr float kBallDiameter = 3;
// The outfield lies towards negative x, so distances from home are subtracted: the fence at 215
// stands at x = 35.
constexpr Vec3 kHome{250, 0, 0};
constexpr float kFence = 215;
constexpr float kFoulAngle = 28;
constexpr Color kGrass{0.26f, 0.58f, 0.25f, 1};
constexpr Color kHole{0.08f, 0.07f, 0.06f, 1};
constexpr Color kPanel{0.05f, 0.1f, 0.2f, 0.78f};

// A square hole: x and z are its centre, size its full side length.
struct Hole {
  float x, z, size;
};
// The tutorial's hole lies where its scripted hit lands.
constexpr Hole kHoles[] = {{97, -19, 16}, {168, 52, 16}, {168, -52, 16}, {70, 22, 18}};

// An axis-aligned rectangle on the ground, with x0 below x1 and z0 below z1.
struct Area {
  float x0, x1, z0, z1;
};

// The ground around the holes, as rectangles.
std::vector<Area> ground_areas(Area all) {
  // Cuts the ground into strips along x at every hole edge, then cuts each strip along z. The four
  // holes give the edges 61, 79, 89, 105, 160 and 176 besides the outer bounds, and 11 rectangles
  // in all; the strip from 160 to 176, crossed by two holes, gives three of them.
  std::vector<float> xs{all.x0, all.x1};
  for (const Hole& h : kHoles) xs.insert(xs.end(), {h.x - h.size / 2, h.x + h.size / 2});
  std::sort(xs.begin(), xs.end());
  std::vector<Area> out;
  for (size_t i = 0; i + 1 < xs.size(); ++i) {
    float x0 = xs[i], x1 = xs[i + 1];
    // Holes with a common edge put the same x in the list twice, as the two at x = 168 do with 160
    // and 176. Such an empty strip would become a collider without width.
    if (x1 - x0 < 1e-3f) continue;
    std::vector<std::pair<float, float>> cuts;
    // Since each hole edge is also a strip border, a hole either spans a strip completely or
    // misses it; the small tolerance only absorbs rounding.
    for (const Hole& h : kHoles)
      if (h.x - h.size / 2 <= x0 + 1e-3f && h.x + h.size / 2 >= x1 - 1e-3f) cuts.push_back({h.z - h.size / 2, h.z + h.size / 2});
    std::sort(cuts.begin(), cuts.end());
    // z is how far the strip is already covered. Between 160 and 176 the cuts are -60 to -44 and
    // 44 to 60, so the pieces run from -320 to -60, from -44 to 44 and from 60 to 320. Taking the
    // maximum keeps overlapping holes from moving z back.
    float z = all.z0;
    for (auto [c0, c1] : cuts) {
      if (c0 > z) out.push_back({x0, x1, z, c0});
      z = std::max(z, c1);
    }
    if (z < all.z1) out.push_back({x0, x1, z, all.z1});
  }
  return out;
}

// A box that reports contacts without stopping the ball. The rotation belongs to the object, so
// size is measured along the turned axes.
Object& zone(Object& root, const char* name, Vec3 position, Vec3 size, Vec3 euler = {}) {
  Object& o = root.create_child(name);
  o.transform().set_local_position(position);
  o.transform().set_local_euler_angles(euler);
  auto& box = o.add_component<BoxCollider>();
  box.set_size(size);
  box.set_trigger(true);
  return o;
}

// A ground point seen from home: yaw 0 runs straight to the outfield along negative x, and a
// positive yaw leans towards positive z. For yaw 0 and distance 215 it gives x = 35, z = 0.
Vec3 out_from_home(float yaw, float distance) {
  float a = yaw * kDeg2Rad;
  return {kHome.x - distance * std::cos(a), 0, kHome.z + distance * std::sin(a)};
}

void build_field(Scene& scene) {
  Object& root = scene.create("Field");
  // Blocks 10 thick centred at y = -5, so the playing surface is exactly y = 0; the hole and zone
  // heights below count on that.
  for (const Area& a : ground_areas({-220, 420, -320, 320})) {
    Object& g = shell::mesh(root, "earth", MeshShape::box, kGrass, {(a.x0 + a.x1) / 2, -5, (a.z0 + a.z1) / 2},
                            {a.x1 - a.x0, 10, a.z1 - a.z0});
    g.add_component<BoxCollider>().set_material(PhysicMaterial{0.6f, 0.6f, 0.45f});
  }
  for (const Hole& h : kHoles) {
    // The dark block is only the look of a hole; the ball falls in because the ground rectangles
    // leave this square open. The zone fills y from -9 to -3, below the surface, so a ball rolling
    // past on the grass does not touch it.
    shell::mesh(root, "hole", MeshShape::box, kHole, {h.x, -12, h.z}, {h.size, 24, h.size});
    zone(root, "OUT", {h.x, -6, h.z}, {h.size, 6, h.size});
  }
  art::field(root, kHome, kFence, kFoulAngle);
  // Must follow art::field, which draws the fence under this name; the collider that stops the
  // ball is added here.
  Object* fence = root.find_child("fence");
  fence->add_component<BoxCollider>();
  for (float side : {-1.0f, 1.0f}) {
    float yaw = side * kFoulAngle;
    float a = yaw * kDeg2Rad;
    // The unit vector square to the foul line, pointing out of fair ground on either side. Pushed
    // out by 151 with a half depth of 150, the zone starts 1 unit outside the line; centred 240
    // along it with a half length of 200, it starts 40 units from home.
    Vec3 away = Vec3{std::sin(a), 0, std::cos(a)} * side;
    // Foul ground starts beyond the batting area, where the lines are still close together.
    zone(root, "FALL", out_from_home(yaw, 240) + away * 151 + Vec3{0, 60, 0}, {400, 124, 300}, {0, yaw, 0});
  }
  // Spans x from -166 to 34, so it begins 1 unit behind the fence at 35 and a ball must clear the
  // fence to enter. Its half width of 130 covers the fair ground there, which is about 215 *
  // tan(28), or 114, to each side.
  zone(root, "HOMERUN", {kHome.x - kFence - 101, 100, 0}, {200, 200, 260});
  // Lies behind home, x from 290 to 330, where a pitch arrives that was not hit.
  zone(root, "STRIKE", {310, 37.5f, 0}, {40, 85, 90});
  // Reaches from x = 228, ahead of home, to 310 behind it. The computer player waits for the
  // BattingRange on this zone before it swings, so moving the near side shifts all its swings in
  // time.
  zone(root, "BattingRenge", {269, 25, 0}, {82, 50, 40}).add_component<BattingRange>();
}

struct Sides {
  Object* players;
  BaseballPlayer* play1;
  BaseballPlayer* play2;
};

// Both sides get the same parts, since they change roles during the game; batter only selects the
// starting pose. The figure's feet at -0.25 cancel the side's local height of 0.25, which puts an
// upright figure on y = 0.
BaseballPlayer& build_side(Object& players, const char* name, bool batter, Color shirt) {
  Object& side = players.create_child(name);
  side.set_tag("Player");
  side.transform().set_local_position(batter ? Vec3{3, 0.25f, 0.71f} : Vec3{1, 0.25f, 1});
  side.transform().set_local_euler_angles(batter ? Vec3{0, 0, -15} : Vec3{});
  art::figure(side, shirt, -0.25f, 0.3f);
  Object& rote = side.create_child("roteto");
  rote.transform().set_local_scale({kRoteScale, kRoteScale, 1});
  // The arm, out to the hand point.
  shell::mesh(rote, "arm", MeshShape::box, shirt, {-0.75f, 0, 0}, {1.5f, 0.25f, 0.04f});
  Object& bat = shell::mesh(rote, "Bat", MeshShape::cylinder, {0.75f, 0.55f, 0.3f, 1},
                            batter ? Vec3{-0.03f, 0, -1.1f} : Vec3{-1.5f, 0, 0}, {0.3f, 0.35f, 0.3f},
                            batter ? Vec3{0, 90, 90} : Vec3{0, 0, 90});
  // The pitcher's bat is hidden but not left out: its transform at the end of the arm serves as
  // the hand point from which the balls are placed.
  bat.set_active(batter);
  // The trigger is a child of the pivot and not of the bat, so it turns with the swing but is not
  // switched off along with the bat mesh.
  Object& trigger = rote.create_child("batCol");
  trigger.transform().set_local_position({kBatTriggerLag, 0, -1.15f});
  auto& box = trigger.add_component<BoxCollider>();
  box.set_size({2.4f, 4.5f, 0.69f});
  box.set_trigger(true);
  auto& audio = trigger.add_component<AudioSource>();
  audio.clip = &clip_named("ball_hit_bat");
  trigger.add_component<batCol>();
  auto& player = side.add_component<BaseballPlayer>();
  player.rote = &rote.transform();
  player.Bat = &bat.transform();
  return player;
}

Sides build_sides(Scene& scene) {
  Object& players = scene.create("players");
  players.transform().set_position({kPlayersX, 0, kPlayersZ});
  players.transform().set_euler_angles({0, kPlayersYaw, 0});
  players.transform().set_local_scale({kPlayersScale, kPlayersScale, kPlayersScale});
  // Sits on the common parent, so there is one for both sides.
  players.add_component<publicHensuu>();
  BaseballPlayer& p1 = build_side(players, "play1", false, {0.85f, 0.2f, 0.2f, 1});
  BaseballPlayer& p2 = build_side(players, "play2", true, {0.2f, 0.35f, 0.85f, 1});
  return {&players, &p1, &p2};
}

Object& build_ball(Scene& scene, const char* name, Vec3 at) {
  Object& ball = scene.create(name);
  ball.transform().set_position(at);
  ball.transform().set_local_scale({kBallDiameter, kBallDiameter, kBallDiameter});
  ball.add_component<MeshRenderer>(MeshShape::sphere, Color{0.97f, 0.97f, 0.95f, 1});
  auto& body = ball.add_component<Rigidbody>();
  // The ball starts held at the hand; gravity comes on only when the arm's turn releases it.
  body.set_use_gravity(false);
  // A fast ball covers a long way in one physics step and could otherwise pass through a collider
  // between two steps.
  body.set_collision_detection(CollisionDetection::continuous);
  ball.add_component<SphereCollider>().set_material(PhysicMaterial{0.5f, 0.5f, 0.45f});
  auto& audio = ball.add_component<AudioSource>();
  audio.clip = &clip_named("bounce");
  audio.play_on_awake = true;
  // A separate trigger that travels with the ball. It carries the component that follows the
  // flight: BaseballSphere on the game's ball, tutorlalBall on the tutorial's.
  Object& sp = ball.create_child("SpCol");
  auto& trigger = sp.add_component<SphereCollider>();
  trigger.set_radius(0.6f);
  trigger.set_trigger(true);
  return ball;
}

// The rectangle is in fractions of the screen, so {0, 0.5, 1, 0.5} is the upper half. Only the
// view that should count as the main camera is tagged.
Camera& camera(Scene& scene, const char* name, Vec3 position, Vec3 euler, ViewportRect rect, bool tagged = false) {
  Object& o = scene.create(name);
  o.transform().set_position(position);
  o.transform().set_euler_angles(euler);
  if (tagged) o.set_tag(Camera::kMainCameraTag);
  auto& cam = o.add_component<Camera>();
  cam.rect = rect;
  cam.field_of_view = 55;
  cam.far_clip = 2000;
  cam.background = {0.52f, 0.74f, 0.95f, 1};
  return cam;
}

Text& label(Object& parent, const char* name, std::string text, Vec2 at, Vec2 size, int font, Color color = Color::white()) {
  return shell::ui_label(parent, name, std::move(text), at, size, {font, color});
}

// A label that slides in and out as a banner.
Text& banner(Object& parent, const char* name, Vec2 at, Vec2 size, int font, Color color) {
  Text& t = label(parent, name, "", at, size, font, color);
  auto& slide = shell::add_slide(t.object(), UiPreset::scale, true);
  slide.move_out_motion = {UiPreset::scale, 0.3f, 0.6f, Ease::in};
  slide.scale_out_enabled = true;
  // Hidden until its first banner.
  t.object().set_active(false);
  return t;
}

// One player's half: scoreboard, lights, banners and the result.
Object& build_panel(Object& canvas, const char* name, Vec2 at, Vec2 size, bool far, bool computer_scene) {
  // Children are placed from the panel's centre, so turning the far panel by 180 degrees turns its
  // whole layout towards the player at the other end. A panel 960 high has its top at 480 and the
  // scoreboard at 390.
  Object& panel = shell::ui_element(canvas, name, at, size);
  if (far) panel.transform().set_local_euler_angles({0, 0, 180});
  float top = size.y / 2;
  Image& board = shell::ui_image(panel, "board", {-size.x / 2 + 190, top - 90}, {340, 140}, kPanel,
                                 shell::art::rounded_panel(Color::white(), 0.2f));
  board.raycast_target = false;
  // The side looks its labels up on the canvas by name, so these names must match those
  // BaseballPlayer uses.
  label(panel, "scorebord", "0 - 0", {-size.x / 2 + 190, top - 90}, {320, 120}, 72);
  label(panel, "S_Otext", "S\nO", {size.x / 2 - 250, top - 95}, {60, 140}, 46, {1, 0.9f, 0.3f, 1});
  label(panel, "outCount", "", {size.x / 2 - 140, top - 60}, {160, 70}, 46, {1, 0.85f, 0.2f, 1});
  label(panel, "strikeCount", "", {size.x / 2 - 140, top - 130}, {160, 70}, 46, {1, 0.35f, 0.3f, 1});
  // Calls, and the tutorial's explanations at 55 px: a long one shrinks to stay whole.
  shell::shrink_to_fit(banner(panel, "Text1", {0, 60}, {900, 200}, 110, {1, 0.95f, 0.4f, 1}), 36);
  banner(panel, "Text2", {0, -80}, {900, 220}, 150, Color::white());
  Image& flash = shell::ui_image(panel, "Image", {0, 0}, size, {1, 1, 1, 0.35f});
  // The flash covers the whole panel and must let touches through to what lies beneath it.
  flash.raycast_target = false;
  auto& flash_slide = shell::add_slide(flash.object(), UiPreset::scale, true);
  flash_slide.move_out_motion = {UiPreset::scale, 0.4f, 0.4f, Ease::in};
  flash_slide.scale_out_enabled = true;
  // The result's flash: hidden until then, or it would wash the field out all game.
  flash.object().set_active(false);
  if (!far) shell::shrink_to_fit(label(panel, "Text1tu", "", {0, 200}, {1000, 300}, 55, {1, 1, 1, 1}), 36);
  if (computer_scene) {
    for (auto [record, y] : {std::pair{"HOMERUN", 300.0f}, {"HIT", 200.0f}, {"SANSIN", 100.0f}})
      shell::add_slide(label(panel, record, "", {0, y}, {1000, 90}, 48, {1, 0.9f, 0.3f, 1}).object(), UiPreset::left, true);
  }
  return panel;
}

// Links stick and side in both directions. The background passed in by both callers is the menu's
// button1 image, not the menu's full-screen image that the computer player watches.
joyStickBaseball& build_stick(Object& canvas, const char* name, Vec2 at, bool far, BaseballPlayer& side,
                              BaseballSphere& judge, Image& background) {
  Image& ring = shell::ui_image(canvas, (std::string(name) + "Ring").c_str(), at, {220, 220}, {1, 1, 1, 0.25f},
                                shell::art::knob());
  // The ring only marks the resting place; drags have to reach the knob.
  ring.raycast_target = false;
  Image& knob = shell::ui_image(canvas, name, at, {150, 150}, Color::white(), shell::art::knob());
  if (far) knob.transform().set_local_euler_angles({0, 0, 180});
  auto& stick = knob.object().add_component<joyStickBaseball>();
  stick.scriptPlayer = &side;
  stick.scrpt = &judge;
  stick.BackGroundImage = &background;
  side.joystickSceipt = &stick;
  return stick;
}

struct Menu {
  Image* background;
  Image* button1;
};

Menu build_menu(Object& canvas, Object& ball, Mode mode) {
  Image& menu = shell::ui_image(canvas, "Menu", {0, 0}, {1080, 1920}, {0.04f, 0.08f, 0.16f, 0.82f});
  // Faded out, it must not catch the taps meant for the panels below.
  menu.raycast_target = false;
  // Leaving fades the menu without moving it. The alpha has to get down to 0, because
  // baseBallCPU::CpuStart keeps waiting for as long as this image's alpha is above it.
  auto& fade = shell::add_slide(menu.object(), UiPreset::none, false);
  fade.animate_on_enable = false;
  fade.move_out_enabled = false;
  fade.fade_out_enabled = true;
  fade.fade_out_duration = 0.6f;
  Object& panel = shell::ui_element(menu.object(), "Panel", {0, 0}, {900, 1300});
  namespace captions = menuball3d_captions;
  namespace common = shell::common_captions;
  Text& title = label(panel, "Text",
                      shell::caption(mode == Mode::versus_computer ? captions::kBaseballVsCom : captions::kBaseball),
                      {0, 520}, {900, 160}, 90);
  shell::shrink_to_fit(title, 50);
  // The position in this array sets both the button's number and its row: index 1, the short game,
  // becomes "button1" at y = 300 - 190 = 110. Reordering the captions therefore changes which
  // button carries which text.
  const shell::Localized* buttons[] = {&common::kTutorial, &captions::kShortGame, &captions::kLongGame,
                                       &common::kBack};
  Image* button1 = nullptr;
  for (int i = 0; i < 4; ++i) {
    std::string name = "button" + std::to_string(i);
    Image& b = shell::ui_image(panel, name, {0, 300.0f - i * 190}, {760, 150}, {0.2f, 0.55f, 0.95f, 1},
                               shell::art::rounded_panel(Color::white(), 0.2f));
    label(b.object(), "Caption", shell::caption(*buttons[i]), {0, 0}, {740, 140}, 54);
    shell::add_slide(b.object(), i % 2 ? UiPreset::right : UiPreset::left, false);
    b.object().add_component<menuball3D>().ball = &ball;
    if (i == 1) button1 = &b;
  }
  if (mode == Mode::two_players)
    shell::add_scene_button(panel, "buttonPC", shell::caption(captions::kVersusComputer), "baseballPC", {0, -480},
                            {560, 130});
  return {&menu, button1};
}

void build_record_board(Object& menu) {
  Object& board = shell::ui_element(menu, "RecordBoard", {0, -700}, {900, 300});
  shell::add_slide(board, UiPreset::bottom, false).animate_on_enable = false;
  // These names also occur on the panel's record labels, and "HOMERUN" on a field zone too, so a
  // search by name has to start from the right parent. The rows lie at y = 90, 0 and -90.
  const std::pair<const char*, const char*> rows[] = {{"HOMERUN", "HOMERUNNAME"}, {"HIT", "HITNAME"}, {"SANSIN", "SANSINNAME"}};
  float y = 90;
  for (auto [count, holder] : rows) {
    label(board, count, "", {-180, y}, {500, 80}, 44).object().add_component<HIscore>();
    label(board, holder, "", {260, y}, {360, 80}, 44).object().add_component<HIscore>();
    y -= 90;
  }
}

// The name window of a new record. "NoName" stores the records' own "名無し".
constexpr shell::Localized kNameTitle{"Name / 名前", "名前", "Nama", "名字", "이름"};
constexpr shell::Localized kNoName{"No name", "名無し", "Tanpa nama", "无名", "이름 없음"};

void build_name_entry(Object& panel) {
  Image& window = shell::ui_image(panel, "Name", {0, -300}, {900, 420}, kPanel, shell::art::rounded_panel(Color::white(), 0.1f));
  label(window.object(), "Title", shell::caption(kNameTitle), {0, 140}, {800, 90}, 50);
  Image& field = shell::ui_image(window.object(), "InputField", {0, 30}, {720, 110}, Color::white(),
                                 shell::art::rounded_panel(Color::white(), 0.2f));
  auto& input = field.object().add_component<InputField>();
  input.text_component = &label(field.object(), "Text", "", {0, 0}, {680, 100}, 50, {0.1f, 0.1f, 0.1f, 1});
  input.character_limit = 12;
  // Sits on the same object as the InputField. The lambdas below keep a plain pointer to it, so it
  // must live as long as the field and the "NoName" button do.
  auto& entry = field.object().add_component<inputFieldScrpt>();
  entry.inputFieldObject = &field.object();
  entry.textObject = &label(window.object(), "NameText", "", {0, -60}, {700, 70}, 40).object();
  inputFieldScrpt* entry_ptr = &entry;
  // The text handed over is ignored; InputText works from the objects set above.
  input.on_end_edit = [entry_ptr](const std::string&) { entry_ptr->InputText(); };
  Image& enter = shell::ui_image(window.object(), "Enter", {-200, -150}, {320, 100}, {0.2f, 0.7f, 0.35f, 1},
                                 shell::art::rounded_panel(Color::white(), 0.2f));
  label(enter.object(), "Caption", shell::caption(shell::common_captions::kOk), {0, 0}, {300, 90}, 48);
  enter.object().add_component<buttonEnter>().scrp = &entry;
  Image& none = shell::ui_image(window.object(), "NoName", {200, -150}, {320, 100}, {0.5f, 0.5f, 0.55f, 1},
                                shell::art::rounded_panel(Color::white(), 0.2f));
  label(none.object(), "Caption", shell::caption(kNoName), {0, 0}, {300, 90}, 48);
  none.object().add_component<Button>().add_listener([entry_ptr] { entry_ptr->nanashi(); });
}

void build_fingers(Object& canvas) {
  for (auto [name, at, far] : {std::tuple{"fingar1", Vec2{380, -560}, false}, {"fingar2", Vec2{-380, 560}, true}}) {
    Image& f = shell::ui_image(canvas, name, at, {90, 150}, {1, 0.95f, 0.85f, 1}, shell::art::knob());
    f.raycast_target = false;
    // Only the image is switched off, so the object stays active and can still be found by name.
    f.set_enabled(false);
    // Pointing down at the stick; the far one turned with its half.
    f.transform().set_local_euler_angles({0, 0, far ? 0.0f : 180.0f});
  }
}

}  // namespace

void build_baseball_scene(Scene& scene, Mode mode) {
  bool pc = mode == Mode::versus_computer;
  engine().module<PhysicsWorld3D>()->set_gravity({0, -kGravity, 0});
  build_field(scene);
  Sides sides = build_sides(scene);
  // Needs the sides in place, as the hand follows from their scale, yaw and pivot. With the
  // constants above it is near x = 126, y = 14, which leaves a pitch about 124 units to home.
  Vec3 hand = sides.play1->Bat->position();
  Object& ball = build_ball(scene, "Sphere", hand);
  ball.add_component<CollEnter>();
  Object& tutorial_ball = build_ball(scene, "tutorialBall", hand);
  // Without this collider the tutorial's ball sets off no zones through its trigger child; the
  // child itself stays, since it carries the tutorlalBall added further down.
  tutorial_ball.find_child("SpCol")->get_component<SphereCollider>()->set_enabled(false);
  // Lies at y = 0.15, just above the grass, so that the two surfaces do not flicker into each
  // other; unlit, it keeps an even darkness.
  shell::mesh(scene.create("tutorialShadow"), "shadow", MeshShape::cylinder, {0, 0, 0, 0.4f}, {hand.x, 0.15f, hand.z},
              {4, 0.05f, 4})
      .get_component<MeshRenderer>()
      ->lit = false;

  // Cameras: the pitcher's view looks along the pitch, the batter's back at the pitcher.
  const Vec3 pitcher_eye{60, 48, 0}, pitcher_look{12, 90, 0};
  const Vec3 batter_eye{352, 40, 0}, batter_look{8, 270, 0};
  ViewportRect bottom{0, 0, 1, 0.5f}, top{0, 0.5f, 1, 0.5f}, full{};
  Camera* ca1 = nullptr;
  Camera* ca11 = nullptr;
  Camera* ca2;
  Camera* ca22;
  // Against the computer one full-screen view is shown at a time, starting with the batter's. With
  // two players each half has a pitching and a batting view, of which one is active: ca1 or ca11
  // below, ca2 or ca22 above. The upper views are rolled by 180 degrees for the player facing the
  // other way.
  if (pc) {
    ca2 = &camera(scene, "ca2", batter_eye, batter_look, full, true);
    ca22 = &camera(scene, "ca22", pitcher_eye, pitcher_look, full);
  } else {
    ca1 = &camera(scene, "ca1", pitcher_eye, pitcher_look, bottom, true);
    ca2 = &camera(scene, "ca2", batter_eye, batter_look + Vec3{0, 0, 180}, top);
    ca11 = &camera(scene, "ca11", batter_eye, batter_look, bottom);
    ca22 = &camera(scene, "ca22", pitcher_eye, pitcher_look + Vec3{0, 0, 180}, top);
    ca11->object().set_active(false);
  }
  ca22->object().set_active(false);
  Camera& tutorial_cam = camera(scene, "tutorialCamera", {250, 30, -150}, {6, 0, 0}, bottom);
  tutorial_cam.object().set_active(false);
  Camera& tutorial_cam2 = camera(scene, "tutorialCamera2", {150, 40, -170}, {8, 0, 0}, top);
  tutorial_cam2.object().set_active(false);
  auto& cams = tutorial_ball.find_child("SpCol")->add_component<tutorlalBall>();
  // The first entry is the ordinary view that exists in this mode, ca1 with two players and ca2
  // against the computer; the two tutorial views start inactive.
  cams.cameraO = {ca1 ? &ca1->object() : &ca2->object(), &tutorial_cam.object(), &tutorial_cam2.object()};

  auto& judge = ball.find_child("SpCol")->add_component<BaseballSphere>();
  judge.scrpt1 = sides.play1;
  judge.scrpt2 = sides.play2;
  // ca1 and ca11 are null against the computer, so BaseballSphere has to handle their absence.
  judge.ca1 = ca1 ? &ca1->object() : nullptr;
  judge.ca2 = &ca2->object();
  judge.ca11 = ca11 ? &ca11->object() : nullptr;
  judge.ca22 = &ca22->object();

  Object& canvas_root = scene.create("Canvas");
  canvas_root.add_component<RectTransform>();
  canvas_root.add_component<Canvas>();
  // Against the computer both panels are centred and upright, and the player's takes the full
  // height of 1920. The computer's is later scaled to nothing instead of switched off, so play1
  // still has an active canvas to write to.
  Object& panel1 = build_panel(canvas_root, "Panel1", pc ? Vec2{0, 0} : Vec2{0, -480}, {1080, 960}, false, false);
  Object& panel2 = build_panel(canvas_root, "Panel2", pc ? Vec2{0, 0} : Vec2{0, 480}, pc ? Vec2{1080, 1920} : Vec2{1080, 960},
                               !pc, pc);
  // The computer's half is not shown.
  if (pc) panel1.transform().set_local_scale({0, 0, 0});
  // Both sides share one ball and one body; whichever side pitches acts on the same object.
  for (auto [side, panel] : {std::pair{sides.play1, &panel1}, {sides.play2, &panel2}}) {
    side->canvs = panel;
    side->ball = &ball;
    side->rid = ball.get_component<Rigidbody>();
  }
  if (pc) build_name_entry(panel2);

  // Comes after the panels so that it is drawn over them, and before the sticks, which need its
  // button1.
  Menu menu = build_menu(canvas_root, ball, mode);
  build_stick(canvas_root, "joystick1", {380, -700}, false, *sides.play1, judge, *menu.button1);
  // With two players the sticks mirror each other through the screen's centre. Against the
  // computer both lie at the same spot, and baseBallCPU switches off the image of "joystick1"
  // there.
  build_stick(canvas_root, "joystick2", pc ? Vec2{380, -700} : Vec2{-380, 700}, !pc, *sides.play2, judge,
              *menu.button1);
  build_fingers(canvas_root);
  if (pc) {
    // Must be a direct child of the canvas: baseBallCPU::start looks for "joystick1" among its
    // parent's children.
    Object& cpu = canvas_root.create_child("CPU");
    auto& brain = cpu.add_component<baseBallCPU>();
    brain.scrpt = sides.play1;
    // Relies on build_field having made the zone, and on its name being unique in the scene.
    brain.scrptBatingRange = scene.find_any("BattingRenge")->get_component<BattingRange>();
    brain.BackGroundImage = menu.background;
    build_record_board(menu.background->object());
  }
  // The menu, its board and the sticks sit under the pause button's window.
  shell::add_pause_menu(scene, canvas_root, {470, pc ? 280.0f : 0.0f});
}

}  // namespace games::baseball
