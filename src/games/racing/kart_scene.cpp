// Layout: the screen is split in two half-screen canvases under one canvas
// that counts in screen pixels, as the wheels' touch arithmetic does:
// "Canvas3D0" is the lower half (player 1), "Canvas3D1" the upper half
// (player 2, every element turned by 180 degrees and placed at the point
// mirror). Positions are pixels from the half's centre for a 1920-pixel-high
// screen, scaled by s = screen height / 1920 as the start sequence scales
// them: the wheel at (300, -300), the player's tag at (-80, 80) and the result
// at (0, 80). Player 1's camera sees the course with world +z up the screen,
// player 2's with -z up, so each wheel's heading offset bbb makes the kart run
// the way the finger points from the wheel's centre: 90 and 270.
//
// The menu and the pause button sit on a canvas of the usual 1920 reference.

#include "games/racing/kart_scene.hpp"

#include <string>

#include "games/racing/art.hpp"
#include "games/racing/button_next_race.hpp"
#include "games/racing/camera3d.hpp"
#include "games/racing/car3d_col.hpp"
#include "games/racing/cart3d_cpu.hpp"
#include "games/racing/couse1.hpp"
#include "games/racing/fade_out.hpp"
#include "games/racing/golflag.hpp"
#include "games/racing/handl3d.hpp"
#include "games/racing/kart_captions.hpp"
#include "games/racing/race3d_manu2.hpp"
#include "games/racing/race3d_menu1.hpp"
#include "games/racing/race_names.hpp"
#include "games/racing/racecount.hpp"
#include "games/racing/rules.hpp"
#include "games/racing/split_screen.hpp"
#include "games/racing/wheel_col.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/clip_catalogue.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/constant_force.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/art.hpp"
#include "shell/common_captions.hpp"
#include "shell/localized.hpp"
#include "shell/scene_kit.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"
#include "shell/variable_get.hpp"

namespace games::racing {

using namespace platform;

namespace {

// Kart tuning: with the catch-up forces of about 210 and the road's drag of
// 0.6 a player's kart runs at about 7 units a second on the road and under 3
// in a corner zone (drag 1.5); the computer's about 6 and 4.7 (drags 1.0 and
// 1.3). The road is 7 units wide and the close view 7.6 units high.
constexpr float kKartMass = 50;
constexpr Vec3 kKartSize{1, 0.45f, 1.6f};
constexpr Vec3 kWheelSize{0.3f, 0.3f, 0.42f};
constexpr float kWheelX = 0.55f, kWheelZ = 0.5f, kWheelY = -0.1f;
constexpr float kEngineLook = 0.1f;  // real seconds between the engine sound's pitch updates
constexpr PhysicMaterial kKartSurface{0.2f, 0, 0, MaterialCombine::minimum, MaterialCombine::average};
constexpr float kMarkerRadius = 2;
// The wheels and the computer's bar meet walls, karts and the marker, not the course's triggers.
constexpr int kWheelLayer = 9;
constexpr Color kGrassView{0.33f, 0.6f, 0.27f, 1};
constexpr Color kPaint[] = {{0.2f, 0.75f, 0.3f, 1}, {0.95f, 0.55f, 0.15f, 1}};
constexpr Color kButton{0.2f, 0.55f, 0.95f, 1};
constexpr Color kResult{1, 0.92f, 0.3f, 0};
constexpr float kHeadingOffset[] = {90, 270};
// Behind texts that lie over the course.
constexpr Color kBacking{0.05f, 0.07f, 0.12f, 0.78f};
// The player's tag in its half's outer corner, left of the wheel: clear of the
// countdown and the tutorial's texts, and off the middle, where the close view
// keeps the karts.
constexpr Vec2 kTagAt{-430, -418}, kTagSize{190, 110};

struct Kart {
  Object* object;
  AudioSource* engine;
};

Kart build_kart(Scene& scene, const char* name, Vec3 at, float heading, Color paint, bool computer_bar) {
  Object& kart = scene.create(name);
  kart.set_tag("Player");
  kart.transform().set_position(at);
  kart.transform().set_euler_angles({0, heading, 0});
  auto& box = kart.add_component<BoxCollider>();
  box.set_size(kKartSize);
  box.set_material(kKartSurface);
  auto& body = kart.add_component<Rigidbody>();
  body.set_mass(kKartMass);
  body.set_use_gravity(false);
  body.set_drag(kart_drag_after_leaving(false));
  // Flat on the plane; only the code turns it.
  body.set_constraints(freeze_position_y | freeze_rotation);
  body.set_collision_detection(CollisionDetection::continuous);
  kart.add_component<ConstantForce>();
  auto& engine = kart.add_component<AudioSource>();
  engine.clip = &clip_named("engine_loop");
  engine.loop = true;
  engine.volume = 0.35f;
  engine.pitch = 0;
  kart.add_component<car3Dcol>().T = kEngineLook;
  art::kart(kart, paint);
  for (const char* wheel : {"wheelBackLeft", "wheelBackRight", "wheelFrontLeft", "wheelFrontRight"}) {
    std::string n = wheel;
    // The kart faces -z: its left is +x.
    float x = n.find("Left") != std::string::npos ? kWheelX : -kWheelX;
    float z = n.find("Front") != std::string::npos ? -kWheelZ : kWheelZ;
    Object& w = kart.create_child(wheel);
    w.set_layer(kWheelLayer);
    w.transform().set_local_position({x, kWheelY, z});
    auto& collider = w.add_component<BoxCollider>();
    collider.set_size(kWheelSize);
    collider.set_material(kKartSurface);
    w.add_component<wheelCol>();
    art::tyre(w, kWheelSize);
  }
  if (computer_bar) {
    Object& bar = kart.create_child("posUpdatebar");
    bar.set_layer(kWheelLayer);
    bar.transform().set_local_position({0, 0, -0.9f});
    auto& trigger = bar.add_component<BoxCollider>();
    trigger.set_size({1.2f, 1, 0.3f});
    trigger.set_trigger(true);
  }
  return {&kart, &engine};
}

Camera& build_camera(Scene& scene, const char* name, int player, const CourseData& course, Object& kart) {
  Object& o = scene.create(name);
  if (player == 0) o.set_tag(Camera::kMainCameraTag);
  o.transform().set_position(course.overview);
  o.transform().set_euler_angles({90, 0, player == 0 ? 0.0f : 180.0f});
  auto& cam = o.add_component<Camera>();
  cam.orthographic = true;
  cam.orthographic_size = course.overview_size;
  cam.near_clip = 0.1f;
  cam.far_clip = 100;
  cam.rect = player == 0 ? ViewportRect{0, 0, 1, 0.5f} : ViewportRect{0, 0.5f, 1, 0.5f};
  cam.background = kGrassView;
  auto& follow = o.add_component<camera3D>();
  follow.car = &kart;
  // Off until the start sequence zooms to the kart.
  follow.set_enabled(false);
  return cam;
}

// One player's half of the screen, in pixels scaled by s; player 2's mirrored and turned.
struct Half {
  Object* canvas;
  float s;
  float m;  // 1 for player 1, -1 for player 2

  Vec2 at(Vec2 p) const { return p * (s * m); }
  float px(float v) const { return v * s; }
  Object& element(const std::string& name, Vec2 p, Vec2 size) const {
    Object& o = shell::ui_element(*canvas, name, at(p), size * s);
    turn(o);
    return o;
  }
  void turn(Object& o) const {
    if (m < 0) o.transform().set_local_euler_angles({0, 0, 180});
  }
  Text& label(Object& parent, const std::string& name, std::string text, Vec2 p, Vec2 size, int font,
              Color color = Color::white()) const {
    return shell::ui_label(parent, name, std::move(text), p * s, size * s,
                           {static_cast<int>(font * s), color, TextAnchor::middle_center});
  }
};

struct HalfParts {
  handl3D* wheel;
  Image* wheel_image;
  racecount* start;
  Text* result;
  Object* panel;
};

// Where the start line shows on a half's overview, in pixels from its centre.
Vec2 overview_point(const CourseData& course, Vec3 world, const Half& half) {
  float per_unit = half.px(480) / course.overview_size;
  return Vec2{world.x - course.overview.x, world.z - course.overview.z} * (per_unit * half.m);
}

HalfParts build_half(const Half& half, const CourseData& course, const Course& built, const Kart& kart,
                     Camera& cam, Chain chain, const char* tag) {
  Object& canvas = *half.canvas;
  const bool first = half.m > 0;

  // The start marker: an arrow whose tip, the element's pivot, points at the line.
  Vec2 line_at = overview_point(course, built.start, half);
  Object& marker = shell::ui_element(canvas, "startPosText", line_at, Vec2{240, 170} * half.s);
  marker.get_component<RectTransform>()->set_pivot({0.5f, 1});
  half.turn(marker);
  // Children stand from the middle of the element's box, 85 below the tip.
  shell::ui_image(marker, "arrow", {0, half.px(50)}, Vec2{70, 70} * half.s, Color::white(), art::start_arrow())
      .raycast_target = false;
  half.label(marker, "Label", shell::caption(kart_captions::kStart), {0, -30}, {240, 100}, 56, {1, 0.9f, 0.2f, 1});
  auto& marker_slide = marker.add_component<UiAnimation>();
  marker_slide.animate_on_enable = false;
  marker_slide.move_out_enabled = false;
  marker_slide.fade_out_enabled = true;
  marker_slide.fade_out_delay = 3;
  marker_slide.fade_out_duration = 0.5f;

  // The player's tag: the start sequence places "Text" above and left of the
  // middle, where the karts and the countdown run, so its label hangs from
  // there down to the half's outer corner, on a backing, and stays readable
  // all race.
  Object& tag_o = half.element("Text", {-80, 80}, {0, 0});
  Image& tag_back = shell::ui_image(tag_o, "Tag", (kTagAt - Vec2{-80, 80}) * half.s, kTagSize * half.s, kBacking,
                                    shell::art::rounded_panel(Color::white(), 0.3f));
  tag_back.raycast_target = false;
  Text& tag_text = tag_back.object().add_component<Text>();
  tag_text.text = tag;
  tag_text.font_size = static_cast<int>(half.px(64));
  tag_text.color = Color::white();
  tag_text.alignment = TextAnchor::middle_center;
  tag_text.raycast_target = false;

  Object& result_o = half.element(first ? "Text 1" : "Text2", {0, 80}, {700, 200});
  result_o.get_component<RectTransform>()->set_pivot({0.5f, 1});
  Text& result = result_o.add_component<Text>();
  result.font_size = static_cast<int>(half.px(160));
  result.color = kResult;
  result.alignment = TextAnchor::middle_center;
  result.raycast_target = false;
  result.vertical_overflow = VerticalWrap::overflow;
  shell::add_slide(result_o, UiPreset::scale, false).animate_on_enable = false;
  if (chain != Chain::last) {
    Image& next = shell::ui_image(result_o, "nextRace", Vec2{-60, -200} * half.s, Vec2{360, 120} * half.s, kButton,
                                  shell::art::rounded_panel(Color::white(), 0.25f));
    half.label(next.object(), "Caption", shell::caption(kart_captions::kNextRace), {0, 0}, {340, 110}, 52);
    next.object().add_component<button_nextRace>();
    shell::add_slide(next.object(), UiPreset::scale, true).animate_on_enable = false;
  }

  // Nothing in the race shows these panels; the line writes into them.
  Object& panel = half.element(first ? "PANEL1" : "PANEL2", {0, 0}, {600, 200});
  half.label(panel, "Text1", "", {0, 0}, {600, 200}, 90);
  panel.set_active(false);

  // The wheel and its purple button, which follows the finger.
  Image& wheel_image = shell::ui_image(canvas, "handl", half.at({300, -300}), Vec2{300, 300} * half.s,
                                       Color::white(), art::steering_wheel());
  shell::ui_image(wheel_image.object(), "handlButton", Vec2{-112, 0} * half.s, Vec2{84, 84} * half.s, Color::white(),
                  art::wheel_button());
  auto& wheel = wheel_image.object().add_component<handl3D>();
  wheel.canvs = &canvas;
  wheel.car = kart.object;
  wheel.bbb = kHeadingOffset[first ? 0 : 1];
  wheel.scrpt = built.state;

  // On a backing of its own: the texts lie over the course, the start line's white squares and the karts.
  Image& tutorial_back = shell::ui_image(canvas, "TutorialText", half.at({0, 330}), Vec2{1040, 220} * half.s,
                                         kBacking, shell::art::rounded_panel(Color::white(), 0.2f));
  tutorial_back.raycast_target = false;
  Object& tutorial = tutorial_back.object();
  half.turn(tutorial);
  Text& tutorial_text = tutorial.add_component<Text>();
  tutorial_text.font_size = static_cast<int>(half.px(54));
  tutorial_text.color = {1, 1, 0.85f, 1};
  tutorial_text.alignment = TextAnchor::middle_center;
  tutorial_text.raycast_target = false;
  shell::add_slide(tutorial, UiPreset::top, true).animate_on_enable = false;

  Image& lights = shell::ui_image(canvas, "startLights", half.at({0, 130}), Vec2{450, 150} * half.s,
                                  Color::white(), art::start_lights());
  lights.raycast_target = false;
  half.turn(lights.object());
  shell::add_slide(lights.object(), UiPreset::scale, true).animate_on_enable = false;

  Object& count = half.element("countText", {0, 150}, {600, 320});
  Text& count_text = count.add_component<Text>();
  count_text.font_size = static_cast<int>(half.px(230));
  count_text.color = {1, 1, 1, 1};
  count_text.alignment = TextAnchor::middle_center;
  count_text.raycast_target = false;
  count_text.vertical_overflow = VerticalWrap::overflow;
  shell::add_slide(count, UiPreset::scale, true).animate_on_enable = false;
  count.add_component<AudioSource>();
  auto& start = count.add_component<racecount>();
  start.ca = &cam;
  start.image = &lights.object();
  start.count = &clip_named("beep_mid");
  start.Gosight = &clip_named("beep_high");

  return {&wheel, &wheel_image, &start, &result, &panel};
}

Image& menu_button(Object& panel, const std::string& name, const shell::Localized& caption, Vec2 at, Vec2 size,
                   UiPreset from, int font = 54) {
  Image& b = shell::ui_image(panel, name, at, size, kButton, shell::art::rounded_panel(Color::white(), 0.2f));
  shell::ui_label(b.object(), "Caption", shell::caption(caption), {0, 0}, size - Vec2{20, 10}, {font});
  shell::add_slide(b.object(), from, false).animate_on_enable = false;
  return b;
}

void build_menu(Object& canvas, const std::vector<racecount*>& starts, Object& couse) {
  Image& back = shell::ui_image(canvas, "Menu", {0, 0}, {1080, 1920}, {0.04f, 0.08f, 0.16f, 0.72f});
  // Faded out, it must not catch the taps meant for the wheels.
  back.raycast_target = false;
  back.object().add_component<fadeOut>();
  Object& panel = shell::ui_element(back.object(), "Panel", {0, 0}, {900, 1400});
  shell::add_slide(panel, UiPreset::top, false).animate_on_enable = false;
  shell::ui_label(panel, "Text", shell::caption(kart_captions::kTitle), {0, 560}, {900, 160}, {96});
  const std::pair<const char*, const shell::Localized&> modes[] = {
      {"button1", kart_captions::kTwoLaps},
      {"button2", kart_captions::kThreeLaps},
      {"button0", shell::common_captions::kTutorial}};
  float y = 360;
  int i = 0;
  for (auto [name, caption] : modes) {
    Image& b = menu_button(panel, name, caption, {0, y}, {720, 140}, i++ % 2 ? UiPreset::right : UiPreset::left);
    auto& mode = b.object().add_component<race3D_menu1>();
    mode.scrpt = starts;
    mode.couse = &couse;
    y -= 180;
  }
  const std::pair<const char*, const shell::Localized&> courses[] = {
      {"button2_1", kart_captions::kCourse1}, {"button2_2", kart_captions::kCourse2},
      {"button2_3", kart_captions::kLastCourse}};
  float x = -290;
  for (auto [name, caption] : courses) {
    // Scaled, not slid: a slide of their own would undo the panel's.
    Image& b = menu_button(panel, name, caption, {x, -200}, {270, 120}, UiPreset::scale, 42);
    auto& course = b.object().add_component<race3D_manu2>();
    course.scrpt = starts;
    course.couse = &couse;
    x += 290;
  }
  Image& home = menu_button(panel, "button3", shell::common_captions::kHome, {0, -420}, {480, 130}, UiPreset::left);
  home.color = {0.45f, 0.48f, 0.55f, 1};
  auto& back_home = home.object().add_component<race3D_menu1>();
  back_home.scrpt = starts;
  back_home.couse = &couse;
}

}  // namespace

void build_kart_scene(Scene& scene, const CourseData& data, Chain chain) {
  auto* physics = engine().module<PhysicsWorld3D>();
  physics->set_gravity({0, 0, 0});
  physics->set_layer_collision(kCourseTriggerLayer, kWheelLayer, false);
  Course built = build_course(scene, data);
  Kart karts[2] = {
      build_kart(scene, kKart0, built.grid[0], built.heading, kPaint[0], false),
      build_kart(scene, kKart1, built.grid[1], built.heading, kPaint[1], true),
  };

  Object& marker = scene.create("CPU");
  marker.transform().set_position(built.marker);
  auto& reach = marker.add_component<SphereCollider>();
  reach.set_radius(kMarkerRadius);
  reach.set_trigger(true);
  auto& cpu = marker.add_component<cart3DCPU>();
  cpu.car = karts[1].object;
  cpu.target = built.waypoints;
  built.state->CPU = &marker;
  built.state->scrpt = &cpu;

  Camera* cams[2] = {&build_camera(scene, "Camera3D0", 0, data, *karts[0].object),
                     &build_camera(scene, "Camera3D1", 1, data, *karts[1].object)};

  Object& pixels = scene.create("Canvas3D");
  pixels.add_component<RectTransform>();
  pixels.add_component<Canvas>().set_scale_factor(1);
  const float s = static_cast<float>(engine().screen().height) / 1920.0f;
  const char* tags[2] = {"1P", shell::variable::VSCOM ? "COM" : "2P"};
  HalfParts halves[2];
  for (int p = 0; p < 2; ++p) {
    Half half{&half_canvas(pixels, p == 0 ? kCanvas0 : kCanvas1, p == 0 ? 0.0f : 0.5f), s, p == 0 ? 1.0f : -1.0f};
    halves[p] = build_half(half, data, built, karts[p], *cams[p], chain, tags[p]);
  }
  cpu.handl = &halves[1].wheel->object();
  built.line->TXT1 = halves[0].result;
  built.line->TXT2 = halves[1].result;
  built.line->PANEL1 = halves[0].panel;
  built.line->PANEL2 = halves[1].panel;

  Object& ui = scene.create("Canvas");
  ui.add_component<RectTransform>();
  ui.add_component<Canvas>().sorting_order = 1;
  if (chain == Chain::first) {
    build_menu(ui, {halves[0].start, halves[1].start}, *built.couse);
    // Nothing counts until a race starts.
    built.couse->set_active(false);
  }
  Object& pause = shell::add_pause_menu(scene, ui, {470, 0});
  // The first course's pause also blinds both wheels and stops both engines.
  if (chain == Chain::first) {
    auto& held = pause.add_component<shell::variable_get>();
    held.Img = {halves[0].wheel_image, halves[1].wheel_image};
    held.aud = {karts[0].engine, karts[1].engine};
  }
}

}  // namespace games::racing
