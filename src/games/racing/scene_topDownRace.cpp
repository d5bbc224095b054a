// The scene "topDownRace": two cars on a road round an infield, each player
// with a half of the screen: player 1 the lower half ("Canvas1", camera
// "Camera1"), player 2 the upper half ("Canvas2", camera "Camera2" turned by
// 180 degrees, so each player sees the track from their own side and a car
// runs the way its finger points on the screen).
//
// World (units): the road's outer edge at x ±3.5, y ±2.3 and the infield's
// at x ±2.6, y ±1.4 give a road 0.9 wide, about 19 units a lap; tyre walls
// 0.2 thick stand along both edges. Cars (0.16 by 0.3) of mass 30 and drag 5
// reach about 1.5 units a second under a full push of 35 (6 x 35 a frame at
// 60 frames against 50 steps a second) and about 1.1 under the slow zones'
// 25. The sand patches cover half the road's width, on alternating sides,
// so a player who steers round them keeps the speed. Each view is 2.2 units
// high (orthographic half height 1.1): the road fills two fifths of it.
//
// Controls (pixels of the half canvas for a screen 1920 high, scaled by
// height / 1920): each stick's dial at (300, -250), 300 across, player 2's
// at the point mirror; the countdown above the middle of each half.

#include <string>
#include <vector>

#include "games/racing/camera_script.hpp"
#include "games/racing/circit_collider.hpp"
#include "games/racing/handl.hpp"
#include "games/racing/race_sin.hpp"
#include "games/racing/split_screen.hpp"
#include "games/racing/top_down_art.hpp"
#include "games/racing/top_down_names.hpp"
#include "games/racing/top_down_rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_registry.hpp"
#include "platform/physics2d/collider_2d.hpp"
#include "platform/physics2d/physics_world_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/system_menu_builder.hpp"
#include "shell/ui_kit.hpp"

namespace games::racing {

using namespace platform;
namespace art = top_down_art;

namespace {

constexpr Vec2 kRoadHalf{3.5f, 2.3f};
constexpr Vec2 kInfieldHalf{2.6f, 1.4f};
constexpr float kWall = 0.2f;
constexpr PhysicMaterial kTyres{0.2f, 0.1f, 0.1f, MaterialCombine::average, MaterialCombine::average};

struct Patch {
  Vec2 centre, size;
};
// Inner half on the long straights, outer half on the short ones.
constexpr Patch kSlowZones[] = {
    {{1.6f, -1.625f}, {0.8f, 0.45f}},   // start straight, by the infield
    {{3.275f, 0}, {0.45f, 0.8f}},       // right, by the wall
    {{0.2f, 1.625f}, {0.8f, 0.45f}},    // top, by the infield
    {{-1.8f, 2.075f}, {0.8f, 0.45f}},   // top, by the wall
    {{-3.275f, -0.3f}, {0.45f, 0.8f}},  // left, by the wall
};
constexpr float kStartLineX = -1.0f;

constexpr float kCarMass = 30;
constexpr float kCarDrag = 5;
constexpr Vec2 kCarSize{0.16f, 0.3f};
constexpr float kCarPicture = 0.32f;
// Side by side behind the line, noses toward +x: round the infield anticlockwise.
constexpr Vec3 kGrid[2] = {{-1.3f, -1.63f, 0}, {-1.3f, -2.07f, 0}};
constexpr float kStartHeading = 270;

constexpr float kViewHalfHeight = 1.1f;
constexpr float kCameraZ = -10;

Object& world_object(Scene& scene, const std::string& name, Vec2 at, float z = 0) {
  Object& o = scene.create(name);
  o.transform().set_position({at.x, at.y, z});
  return o;
}

void picture(Object& o, SpriteRef sprite, Vec2 size) {
  o.transform().set_local_scale({size.x, size.y, 1});
  auto& renderer = o.add_component<SpriteRenderer>();
  renderer.sprite = std::move(sprite);
  renderer.color = Color::white();
}

// A tyre wall between two corners of its box.
void wall(Scene& scene, const std::string& name, Vec2 centre, Vec2 size) {
  Object& o = world_object(scene, name, centre);
  picture(o, art::tyre_wall(size), size);
  // The object's scale makes the unit box the wall's size.
  o.add_component<BoxCollider2D>().set_material(kTyres);
}

void build_track(Scene& scene) {
  const Vec2 ground{14, 10};
  picture(world_object(scene, "Track", {0, 0}), art::track(ground, kRoadHalf * 2, kInfieldHalf * 2), ground);
  Object& line = world_object(scene, "StartLine", {kStartLineX, -(kRoadHalf.y + kInfieldHalf.y) / 2});
  picture(line, art::start_line(8), {0.12f, kRoadHalf.y - kInfieldHalf.y});

  const Vec2 outer = kRoadHalf + Vec2{kWall, kWall} * 0.5f;
  const float across = 2 * kRoadHalf.x + 2 * kWall, up = 2 * kRoadHalf.y;
  wall(scene, "WallTop", {0, outer.y}, {across, kWall});
  wall(scene, "WallBottom", {0, -outer.y}, {across, kWall});
  wall(scene, "WallLeft", {-outer.x, 0}, {kWall, up});
  wall(scene, "WallRight", {outer.x, 0}, {kWall, up});
  const Vec2 inner = kInfieldHalf - Vec2{kWall, kWall} * 0.5f;
  const float in_across = 2 * kInfieldHalf.x, in_up = 2 * kInfieldHalf.y - 2 * kWall;
  wall(scene, "InfieldTop", {0, inner.y}, {in_across, kWall});
  wall(scene, "InfieldBottom", {0, -inner.y}, {in_across, kWall});
  wall(scene, "InfieldLeft", {-inner.x, 0}, {kWall, in_up});
  wall(scene, "InfieldRight", {inner.x, 0}, {kWall, in_up});
}

// Drawn under the cars; their sticks are set once the halves are built.
std::vector<circitCollider*> build_slow_zones(Scene& scene) {
  std::vector<circitCollider*> zones;
  for (const Patch& p : kSlowZones) {
    Object& zone = world_object(scene, "SlowZone" + std::to_string(zones.size() + 1), p.centre);
    picture(zone, art::sand(p.size), p.size);
    zone.add_component<BoxCollider2D>().set_trigger(true);
    zones.push_back(&zone.add_component<circitCollider>());
  }
  return zones;
}

Object& build_car(Scene& scene, const char* name, Vec3 at, Color paint) {
  Object& car = world_object(scene, name, at.xy());
  car.transform().set_euler_angles({0, 0, kStartHeading});
  auto& box = car.add_component<BoxCollider2D>();
  box.set_size(kCarSize);
  box.set_material(kTyres);
  auto& body = car.add_component<Rigidbody2D>();
  body.set_mass(kCarMass);
  body.set_drag(kCarDrag);
  body.set_gravity_scale(0);
  // Only the stick turns it.
  body.set_freeze_rotation(true);
  picture(car.create_child("picture"), art::car(paint), {kCarPicture, kCarPicture});
  return car;
}

void build_camera(Scene& scene, const char* name, bool upper, Object& car) {
  Object& o = world_object(scene, name, car.transform().position().xy(), kCameraZ);
  if (!upper) o.set_tag(Camera::kMainCameraTag);
  o.transform().set_euler_angles({0, 0, upper ? 180.0f : 0.0f});
  auto& cam = o.add_component<Camera>();
  cam.orthographic = true;
  cam.orthographic_size = kViewHalfHeight;
  cam.near_clip = 0.1f;
  cam.far_clip = 100;
  cam.rect = upper ? ViewportRect{0, 0.5f, 1, 0.5f} : ViewportRect{0, 0, 1, 0.5f};
  cam.background = art::palette::kGrass;
  o.add_component<camera_script>().car = &car;
}

// One player's half: the stick's dial, the tag and the countdown; the upper half's turned round.
handl& build_half(Object& canvas, Object& car, bool upper, Color paint, float s) {
  const float m = upper ? -1.0f : 1.0f;
  auto turn = [upper](Object& o) {
    if (upper) o.transform().set_local_euler_angles({0, 0, 180});
  };
  Image& dial = shell::ui_image(canvas, "handl", Vec2{300, -250} * (s * m), Vec2{300, 300} * s, Color::white(),
                                art::stick_dial(paint));
  // The arrow shows the start's heading until the first drag turns it.
  dial.object().transform().set_local_euler_angles({0, 0, upper ? 0.0f : 180.0f});
  auto& stick = dial.object().add_component<handl>();
  stick.canvs = &canvas;
  stick.car = &car;

  Text& tag = shell::ui_label(canvas, "PlayerTag", upper ? "2P" : "1P", Vec2{-430, -390} * (s * m),
                              Vec2{200, 120} * s, {static_cast<int>(80 * s), paint});
  turn(tag.object());
  Text& count = shell::ui_label(canvas, "countText", "", Vec2{0, 150} * (s * m), Vec2{600, 320} * s,
                                {static_cast<int>(220 * s), Color{1, 0.9f, 0.3f, 1}});
  count.vertical_overflow = VerticalWrap::overflow;
  turn(count.object());
  count.object().add_component<race_sin>();
  return stick;
}

void build_top_down_race(Scene& scene) {
  if (auto* world = engine().module<PhysicsWorld2D>()) world->set_gravity({0, 0});
  build_track(scene);
  std::vector<circitCollider*> zones = build_slow_zones(scene);
  Object& car1 = build_car(scene, kCar1, kGrid[0], art::palette::kCar1);
  Object& car2 = build_car(scene, kCar2, kGrid[1], art::palette::kCar2);
  build_camera(scene, "Camera1", false, car1);
  build_camera(scene, "Camera2", true, car2);

  // The sticks' touch arithmetic counts in screen pixels.
  Object& pixels = scene.create("Controls");
  pixels.add_component<RectTransform>();
  pixels.add_component<Canvas>().set_scale_factor(1);
  const float s = static_cast<float>(engine().screen().height) / 1920.0f;
  handl& stick1 = build_half(half_canvas(pixels, kCanvasLower, 0), car1, false, art::palette::kCar1, s);
  handl& stick2 = build_half(half_canvas(pixels, kCanvasUpper, 0.5f), car2, true, art::palette::kCar2, s);
  for (circitCollider* zone : zones) {
    zone->script1 = &stick1;
    zone->script2 = &stick2;
  }

  Object& ui = scene.create("Canvas");
  ui.add_component<RectTransform>();
  ui.add_component<Canvas>().sorting_order = 1;
  Image& divider = shell::ui_image(ui, "Divider", {0, 0}, {0, 10}, Color{0.1f, 0.1f, 0.12f, 1});
  divider.raycast_target = false;
  divider.rect_transform()->set_anchors({0, 0.5f}, {1, 0.5f});
  divider.rect_transform()->set_size_delta({0, 10});
  shell::add_pause_menu(scene, ui, {470, 0});
}

}  // namespace

REGISTER_SCENE(kTopDownRace, build_top_down_race);

}  // namespace games::racing
