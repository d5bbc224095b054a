// The scene "miniGolf": the ten holes over a pond, the two balls on the
// shared tee, the overview camera, each player's camera and the mini-map
// camera; the canvas with GameMaster, the start menu, the game's controls,
// the hole summaries, the end-of-set panel and the pause menu.
//
// Layout (canvas units, origin at the centre, portrait 1080x1920): the
// phone lies between the players, player 1 at the bottom edge and player 2
// at the top, whose elements are the point mirror of player 1's, turned by
// 180 degrees. Each player's camera hovers 50 above his ball, so the ball
// and his shot pad sit 208 below the centre on his side (orthographic size
// 200). The mini-map takes the left of the middle band, the pause button its
// right end.

#include <string>

#include "games/golf/camera_zom_y.hpp"
#include "games/golf/camera_zoom.hpp"
#include "games/golf/game_master.hpp"
#include "games/golf/golf__menu1.hpp"
#include "games/golf/golf_camera.hpp"
#include "games/golf/golfclub.hpp"
#include "games/golf/houkou.hpp"
#include "games/golf/mini_golf_art.hpp"
#include "games/golf/mini_golf_course.hpp"
#include "games/golf/over_ball.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/light.hpp"
#include "platform/render/line_renderer.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/art.hpp"
#include "shell/common_captions.hpp"
#include "shell/localized.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace games::golf {

using namespace platform;

namespace {

// Set as a downward pull in build_mini_golf. The balls are built with use_gravity off, so at the
// start this value does not act on them.
constexpr float kGravity = 250;
constexpr float kBallDiameter = 4;
constexpr float kBallDrag = 0.9f;
// Indexed by player - 1. The balls have separate layers so that the collision between just these
// two can be switched off.
constexpr int kBallLayer[2] = {8, 9};
// Drawn by the mini-map only: a ball's marker, big enough to see from above.
constexpr int kMapLayer = 10;
// Every layer bit except bit 10. The overview and both player cameras take this mask, which keeps
// the oversized ball markers out of their views.
constexpr uint32_t kWithoutMap = ~(1u << kMapLayer);
// Half the view's height in world units: 1920 canvas units show 400 world units, 4.8 to one. A
// ball 50 below a camera that looks down at 30 degrees appears 50 * cos 30 = 43.3 units under the
// centre, and 43.3 * 4.8 = 208. The pad offset in build_side depends on this number, so change
// both together.
constexpr float kViewSize = 200;
// The mini-map's viewport, as fractions of the screen: 486x256 pixels at 1080x1920.
constexpr ViewportRect kMiniMap{0.01f, 0.4334f, 0.45f, 0.1332f};
// Half a turn about the screen's normal. It turns an element in place and does not move it;
// side_at supplies the mirrored position.
constexpr Vec3 kTurned{0, 0, 180};
constexpr Color kPanel{0.05f, 0.09f, 0.14f, 0.82f};
constexpr Color kAction{0.2f, 0.6f, 0.35f, 1};

constexpr shell::Localized kFrontSet{"Holes 1 - 5", "1 - 5 番ホール", "Hole 1 - 5", "第 1 - 5 洞", "1 - 5 홀"};
constexpr shell::Localized kBackSet{"Holes 6 - 10", "6 - 10 番ホール", "Hole 6 - 10", "第 6 - 10 洞", "6 - 10 홀"};
constexpr shell::Localized kChange{"CHANGE", "交代", "GANTI", "换人", "교대"};
// The player's digit is appended directly in build_side, so each text carries its own trailing
// space where its script wants one.
constexpr shell::Localized kPlayer{"PLAYER ", "プレイヤー", "PEMAIN ", "玩家 ", "플레이어 "};  // then 1 or 2
constexpr shell::Localized kGameSet{"GAME SET", "ゲームセット", "SELESAI", "比赛结束", "경기 종료"};

namespace common = shell::common_captions;
using shell::caption;

Text& label(Object& parent, const char* name, std::string text, Vec2 at, Vec2 size, int font,
            Color color = Color::white()) {
  return shell::ui_label(parent, name, std::move(text), at, size, {font, color});
}

// Player 2's elements are player 1's turned about the centre.
Vec2 side_at(int player, Vec2 at) { return player == 2 ? Vec2{-at.x, -at.y} : at; }
// Second half of the point mirror, used together with side_at: {390, -880} becomes {-390, 880},
// then the element turns upside down there. Children turn with it, so call this on the outermost
// element only.
void turn_for(int player, Object& o) {
  if (player == 2) o.transform().set_local_euler_angles(kTurned);
}

// Builds the ball for player 1 or 2 on the common tee. The cameras and both sides keep pointers to
// it, so it has to exist before they are built.
Object& build_ball(Scene& scene, int player) {
  Object& ball = scene.create(ball_name(player));
  ball.set_layer(kBallLayer[player - 1]);
  ball.transform().set_position(kTee);
  // Children inherit this scale, so sizes given below it are in ball diameters.
  ball.transform().set_local_scale({kBallDiameter, kBallDiameter, kBallDiameter});
  art::ball_look(ball, player == 2 ? art::kPlayer2 : art::kPlayer1);
  auto& body = ball.add_component<Rigidbody>();
  body.set_mass(103);
  body.set_drag(kBallDrag);
  body.set_angular_drag(200);
  body.set_use_gravity(false);
  // A small, fast body can cross a thin wall between two physics steps; continuous detection tests
  // the path in between.
  body.set_collision_detection(CollisionDetection::continuous);
  ball.add_component<SphereCollider>().set_material(PhysicMaterial{0.4f, 0.5f, 0.5f});
  ball.add_component<Golfclub>();
  // build_side looks this child up by name and hands it to the pad, so the two strings must stay
  // the same.
  ball.create_child("cube");
  Object& marker = ball.create_child("mapMarker");
  marker.set_layer(kMapLayer);
  // Multiplied by the ball's own scale: 2.5 * 4 makes a marker 10 world units across.
  marker.transform().set_local_scale({2.5f, 2.5f, 2.5f});
  // Unlit, so the marker keeps the player's flat colour whatever the light's direction.
  marker.add_component<MeshRenderer>(MeshShape::sphere, player == 2 ? art::kPlayer2 : art::kPlayer1).lit = false;
  return ball;
}

// Common setup for the player cameras and the mini-map. Callers change the culling mask, viewport
// or background on the returned camera afterwards.
Camera& ortho_camera(Object& o, float size, float depth) {
  auto& cam = o.add_component<Camera>();
  cam.orthographic = true;
  cam.orthographic_size = size;
  // The view hangs above the ball and looks down at 30 degrees: the ground
  // behind it lies behind the camera's plane.
  cam.near_clip = -1000;
  cam.far_clip = 1000;
  // Cameras with a higher depth draw later. The mini-map gets 2 and the player cameras 1, so the
  // map lands on top of the full-screen view.
  cam.depth = depth;
  cam.background = art::kSky;
  return cam;
}

// Plain pointers to objects of the scene. The root is the parent of the other three; the overview
// camera stands apart and is not listed here.
struct Cameras {
  Object* root;
  Object* player[2];
  Object* mini;
};

Cameras build_cameras(Scene& scene, Object& ball1, Object& ball2) {
  Object& overview = scene.create("OverviewCamera");
  // Straight down over the whole course, its long side up the screen.
  overview.transform().set_position({-92, 1000, -133});
  overview.transform().set_euler_angles({90, 0, 90});
  auto& wide = overview.add_component<Camera>();
  wide.culling_mask = kWithoutMap;
  wide.field_of_view = 50;
  // The camera hangs at y = 1000, so a surface at y = 0 is already 1000 away; the far plane has to
  // lie well beyond that.
  wide.far_clip = 2000;
  wide.background = art::kSky;

  Object& root = scene.create("Cameras");
  Object& mini = root.create_child("MiniCamera");
  Camera& map = ortho_camera(mini, 110, 2);
  map.rect = kMiniMap;
  map.background = art::kWater;
  // Both GolfCamera components receive this same object, so the two players share one mini-map.
  mini.set_active(false);
  Cameras out{&root, {}, &mini};
  for (int player : {1, 2}) {
    Object& o = root.create_child("Camera" + std::to_string(player));
    o.set_tag(Camera::kMainCameraTag);
    ortho_camera(o, kViewSize, 1).culling_mask = kWithoutMap;
    auto& follow = o.add_component<GolfCamera>();
    follow.golfball = player == 2 ? &ball2 : &ball1;
    follow.miniCamera = &mini;
    // Both player cameras carry the main camera tag, so only player 1's starts switched on.
    if (player == 2) o.set_active(false);
    out.player[player - 1] = &o;
  }
  // An inactive parent keeps its children dark whatever their own flags say. Once the root is
  // switched on, camera 1 shows at once, while camera 2 and the mini-map still wait for their own
  // activation.
  root.set_active(false);
  return out;
}

LineRenderer& path_line(Scene& scene, int player) {
  Object& o = scene.create("PathLine" + std::to_string(player));
  auto& line = o.add_component<LineRenderer>();
  line.width = 2.5f;
  line.color = {1, 0.95f, 0.4f, 1};
  // Starts hidden; the player's pad gets the line as its simulationLine.
  line.set_enabled(false);
  return line;
}

// A label that pops in and fades out after its delay.
UiAnimation& pop_in(Object& o) {
  auto& anim = shell::add_slide(o, UiPreset::scale, true);
  // Activating the object does not start the animation; it has to be started explicitly.
  anim.animate_on_enable = false;
  anim.move_in_motion = {UiPreset::scale, 0.3f, 0, Ease::out};
  // With the move out disabled, fading is the only way this label leaves.
  anim.move_out_enabled = false;
  anim.fade_out_enabled = true;
  anim.fade_out_duration = 0.4f;
  return anim;
}

struct Slider {
  Object* bar;
  Object* knob;
};

// Builds a track with its knob as a child, so turning the bar for player 2 turns the knob with it.
// The knob starts at the track's centre.
Slider slider(Object& parent, const std::string& name, Vec2 at, bool vertical, Color color) {
  Vec2 size = vertical ? Vec2{64, 290} : Vec2{290, 64};
  Image& track = shell::ui_image(parent, name, at, size, Color::white(), art::slider_track_sprite());
  // The track ignores touches, which leaves the knob as the only part that can be grabbed.
  track.raycast_target = false;
  Image& knob = shell::ui_image(track.object(), "Knob", {0, 0}, {80, 80}, Color::white(), art::slider_knob_sprite(color));
  label(knob.object(), "Text", vertical ? "↕" : "±", {0, 0}, {80, 80}, 40);
  return {&track.object(), &knob.object()};
}

// What GameMaster and OverBall need from one player's half: the pad script, and the objects that
// are switched as a group for his turn.
struct Side {
  houkou* pad;
  std::array<Object*, kPlayerObjects> objects;
};

// Builds one player's controls and connects them to his camera, ball and path line. Positions are
// written for player 1 and mirrored by side_at. The camera must already have its Camera component,
// because the two knobs fetch it here.
Side build_side(Object& controls, int player, Object& canvas, Object& camera, Object& ball, LineRenderer& line,
                Object& banner) {
  Color color = player == 2 ? art::kPlayer2 : art::kPlayer1;
  std::string n = std::to_string(player);

  // The label of the hole-out captions and the tally.
  Text& end_text = label(controls, player == 2 ? "Endtext1" : "Endtext", "", side_at(player, {0, -560}), {900, 200}, 110,
                         {1, 0.95f, 0.45f, 1});
  turn_for(player, end_text.object());
  pop_in(end_text.object());

  Image& pad_image = shell::ui_image(controls, player == 2 ? "club1" : "club", side_at(player, {0, -208}), {150, 150},
                                     Color::white(), art::pad_sprite(color));
  turn_for(player, pad_image.object());
  // The ring is wider than the pad, 230 against 150, so it must not take touches or it would
  // enlarge the area that starts a shot.
  Image& ring = shell::ui_image(pad_image.object(), "Ring", {0, 0}, {230, 230}, Color::white(), art::ring_sprite());
  ring.raycast_target = false;

  Text& name =
      label(controls, ("Name" + n).c_str(), caption(kPlayer) + n, side_at(player, {390, -880}), {260, 100}, 46, color);
  turn_for(player, name.object());

  // A strip 12 high centred at -954 covers -960 to -948, flush with the canvas edge. It is plain
  // and symmetric, so moving it is enough and it needs no turn.
  Image& marker = shell::ui_image(controls, "Turn" + n, side_at(player, {0, -954}), {1080, 12}, color);
  marker.raycast_target = false;

  Image& info = shell::ui_image(controls, "Info" + n, side_at(player, {-340, -870}), {360, 150}, kPanel,
                                shell::art::rounded_panel(Color::white(), 0.2f));
  info.raycast_target = false;
  turn_for(player, info.object());
  Text& shot = label(info.object(), "shot", "Shot : 0", {0, 32}, {340, 70}, 44);
  label(info.object(), "score", "SCORE : 0", {0, -34}, {340, 70}, 44);

  // The bottom row fits without overlap: the info box spans x -520 to -160, this bar -85 to 205
  // and the name 260 to 520.
  Slider zoom = slider(controls, "zoomBar" + n, side_at(player, {60, -880}), false, color);
  turn_for(player, *zoom.bar);
  Slider height = slider(controls, "sideBar" + n, side_at(player, {470, -560}), true, color);
  turn_for(player, *height.bar);

  auto& pad = pad_image.object().add_component<houkou>();
  // One banner serves both pads.
  pad.changePlayerUI = &banner;
  pad.ThisPlayerNo = player;
  pad.canvs = &canvas;
  pad.cam = &camera;
  pad.ball = &ball;
  pad.cube = ball.find_child("cube");
  pad.TochClubImageRadius = &ring;
  pad.shot = &shot;
  pad.HoleOutScoreString = &end_text;
  pad.simulationLine = &line;
  pad.zoomBar = zoom.bar;
  pad.sideBar = height.bar;

  auto& zoom_knob = zoom.knob->add_component<cameraZoom>();
  zoom_knob.cam = camera.get_component<Camera>();
  zoom_knob.script = &pad;
  auto& height_knob = height.knob->add_component<CameraZomY>();
  height_knob.cam = camera.get_component<Camera>();
  height_knob.rctTrans = height.knob->get_component<RectTransform>();
  height_knob.script = &pad;

  // The list must match kPlayerObjects in length. The camera belongs to it although it lives
  // outside the controls; the end text is left out, so switching the group does not touch it.
  return {&pad, {&pad_image.object(), &name.object(), &marker.object(), &camera, &info.object(), zoom.bar, height.bar}};
}

// One band across the middle for both players, with the caption twice: the lower one upright for
// player 1, the upper one turned for player 2. It enters from the left and leaves to the right.
Object& build_banner(Object& controls) {
  Image& banner = shell::ui_image(controls, "ChangeBanner", {0, 0}, {1080, 260}, kPanel);
  banner.raycast_target = false;
  auto& slide = shell::add_slide(banner.object(), UiPreset::left, true);
  slide.animate_on_enable = false;
  slide.move_out_motion = {UiPreset::right, 0.4f, 0, Ease::in};
  // The boxes are taller than their half of the band: the font's line at 90 px is 131 px high.
  label(banner.object(), "Text", caption(kChange), {0, -60}, {1000, 140}, 90);
  Text& far = label(banner.object(), "Text1", caption(kChange), {0, 60}, {1000, 140}, 90);
  far.transform().set_local_euler_angles(kTurned);
  return banner.object();
}

// The holder fills one player's half, y -960 to 0 for player 1 and 0 to 960 for player 2, and
// carries the turn. The panel inside is animated and switched; the holder itself stays active, so
// the returned panel can be shown by its own flag.
Object& build_summary(Object& canvas, int player) {
  Object& holder = shell::ui_element(canvas, "SummaryHolder" + std::to_string(player), side_at(player, {0, -480}),
                                     {1080, 960});
  turn_for(player, holder);
  Image& panel = shell::ui_image(holder, "Summary" + std::to_string(player), {0, 0}, {900, 420}, kPanel,
                                 shell::art::rounded_panel(Color::white(), 0.1f));
  panel.raycast_target = false;
  auto& anim = pop_in(panel.object());
  anim.start_out = false;
  anim.fade_out_duration = 0.5f;
  // The font's line at 130 px is 189 px high.
  label(panel.object(), "Text2", "", {0, 80}, {860, 200}, 130, {1, 0.9f, 0.35f, 1});
  Text& total = label(panel.object(), "Text3", "", {0, -100}, {860, 110}, 62);
  auto& slide = shell::add_slide(total.object(), UiPreset::left, false);
  slide.animate_on_enable = false;
  slide.move_out_enabled = false;
  panel.object().set_active(false);
  return panel.object();
}

Object& build_hole_out_banner(Object& canvas, int player) {
  Text& t = label(canvas, ("HoleOut" + std::to_string(player)).c_str(), caption(kGameSet), side_at(player, {0, -150}),
                  {1000, 160}, 100, {1, 0.95f, 0.45f, 1});
  turn_for(player, t.object());
  auto& anim = shell::add_slide(t.object(), UiPreset::scale, true);
  anim.animate_on_enable = false;
  anim.move_out_motion = {UiPreset::scale, 0.4f, 4, Ease::in};
  t.object().set_active(false);
  return t.object();
}

// One panel for both players, centred and not turned. "Again" loads this same scene by name, so
// the string must match the one registered at the end.
Object& build_end_panel(Object& canvas) {
  Image& panel = shell::ui_image(canvas, "EndPanel", {0, 0}, {760, 420}, kPanel,
                                 shell::art::rounded_panel(Color::white(), 0.1f));
  shell::add_scene_button(panel.object(), "Again", caption(common::kPlayAgain), "miniGolf", {0, 90}, {600, 130});
  shell::add_scene_button(panel.object(), "Menu", caption(common::kMenu), "mainMenu", {0, -90}, {600, 130});
  panel.object().set_active(false);
  return panel.object();
}

// Start menu with three buttons stacked at y = 10, -170 and -350, each 140 high with gaps of 40.
// The first two captions belong to the holes passed as first and sixth.
Object& build_menu(Object& canvas, Object& main_camera, Object& controls, Object& first, Object& sixth, Rigidbody& ball1,
                   Rigidbody& ball2) {
  Object& menu = shell::ui_element(canvas, "Menu", {0, 0}, {900, 1000});
  const shell::Localized* captions[] = {&kFrontSet, &kBackSet, &common::kBack};
  for (int i = 0; i < 3; ++i) {
    std::string name = "button" + std::to_string(i + 1);
    Image& b = shell::ui_image(menu, name, {0, 10.0f - static_cast<float>(i) * 180}, {640, 140},
                               i == 2 ? Color{0.4f, 0.42f, 0.5f, 1} : kAction,
                               shell::art::rounded_panel(Color::white(), 0.2f));
    label(b.object(), "Text", caption(*captions[i]), {0, 0}, {620, 130}, 56);
    // Sides alternate: the first and third buttons slide from the left, the second from the right.
    auto& slide = shell::add_slide(b.object(), i % 2 ? UiPreset::right : UiPreset::left, true);
    slide.animate_on_enable = false;
    // All three buttons, Back included, get identical references; apart from place and looks, only
    // the object's name tells them apart here.
    auto& item = b.object().add_component<golf__menu1>();
    item.mainCamera = &main_camera;
    item.gameContlor = &controls;
    item.startCouse = {&first, &sixth};
    item.bol = {&ball1, &ball2};
  }
  return menu;
}

// The order follows the pointers: balls before cameras, cameras and path lines before the sides,
// both pads before the pond's script. The 3D physics module must already be running in the engine.
void build_mini_golf(Scene& scene) {
  auto* physics = engine().module<PhysicsWorld3D>();
  physics->set_gravity({0, -kGravity, 0});
  // The balls share the tee and never meet.
  physics->set_layer_collision(kBallLayer[0], kBallLayer[1], false);

  // The sun the meshes are shaded with; the hole change turns it per hole.
  Object& light = scene.create("Directional Light");
  light.transform().set_euler_angles({50, -30, 0});
  light.add_component<Light>();
  std::array<Object*, kHoles> holes = build_course(scene);
  Object& ob = build_pond(scene);
  Object& ball1 = build_ball(scene, 1);
  Object& ball2 = build_ball(scene, 2);
  Cameras cameras = build_cameras(scene, ball1, ball2);
  LineRenderer& line1 = path_line(scene, 1);
  LineRenderer& line2 = path_line(scene, 2);

  Object& canvas = scene.create("Canvas");
  canvas.add_component<RectTransform>();
  canvas.add_component<Canvas>();
  // Added early, but its fields can only be filled once the sides, summaries and banners exist,
  // further down.
  auto& master = canvas.add_component<GameMaster>();

  Object& controls = shell::ui_element(canvas, "GameControls", {0, 0}, {1080, 1920});
  // Matches kMiniMap by hand: that viewport's centre is 253.8 from the left edge, which is -286
  // from the canvas centre, and the frame is 6 wider on each side. Move or resize both together.
  Image& frame = shell::ui_image(controls, "MiniMapFrame", {-286, 0}, {498, 268}, Color::white(), art::frame_sprite(0.025f));
  frame.raycast_target = false;
  Object& banner = build_banner(controls);
  Side side1 = build_side(controls, 1, canvas, *cameras.player[0], ball1, line1, banner);
  Side side2 = build_side(controls, 2, canvas, *cameras.player[1], ball2, line2, banner);
  // Player 1 begins, so player 2's group is switched off. His camera is skipped because
  // build_cameras has already done that.
  for (Object* o : side2.objects)
    if (o != cameras.player[1]) o->set_active(false);
  // Hidden as a whole behind the start menu; player 1's elements keep their own flags on and
  // appear as soon as the controls are activated.
  controls.set_active(false);

  // The pond reports to both pads, since either ball can end up in it.
  auto& out = ob.add_component<OverBall>();
  out.script1 = side1.pad;
  out.script2 = side2.pad;

  master.player1 = side1.objects;
  master.player2 = side2.objects;
  // Position matters: 0 and 1 are the players' summaries, 2 is the shared end panel.
  master.ResultUI = {&build_summary(canvas, 1), &build_summary(canvas, 2), &build_end_panel(canvas)};
  master.couse = holes;
  // Mind the numbering: ball is player 1's and ball1 is player 2's.
  master.ball = &ball1;
  master.ball1 = &ball2;
  master.holeoutText = {&build_hole_out_banner(canvas, 1), &build_hole_out_banner(canvas, 2)};
  master.lightComponent = &light;

  // Indices count from zero, so 0 and 5 are holes 1 and 6, where the two sets of five begin.
  build_menu(canvas, *cameras.root, controls, *holes[0], *holes[5], *ball1.get_component<Rigidbody>(),
             *ball2.get_component<Rigidbody>());
  shell::add_pause_menu(scene, canvas, {470, 0});
}

}  // namespace

REGISTER_SCENE("miniGolf", build_mini_golf);

}  // namespace games::golf
