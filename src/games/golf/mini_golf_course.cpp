#include "games/golf/mini_golf_course.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/golf/hole_in.hpp"
#include "games/golf/mini_golf_art.hpp"
#include "games/golf/slop.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics3d/colliders.hpp"
#include "shell/scene_kit.hpp"

namespace games::golf {

using namespace platform;
using shell::mesh;

namespace {

// Each hole is laid out in map units: u to the right and v up on its
// mini-map, from the map's centre, so the mini-map frames it whatever its
// turn. The tee lies where kTee falls in that frame.
struct Area {
  float u0, u1, v0, v1;
};
struct Floor {
  Area area;
  float top;
};
// The way a ball crosses a slope, in map directions.
enum class Way { right, left, up, down };
// The top goes from `from` where a ball comes onto the slope to `to` at its far end.
struct Slope {
  Area area;
  Way way;
  float from, to;
};
struct Wall {
  std::vector<Vec2> points;
  float top;
};
struct Bumper {
  Vec2 at;
  float radius;
};
struct Layout {
  int par;
  Vec2 cup;
  float cup_floor;
  std::vector<Floor> floors;
  std::vector<Slope> slopes;
  std::vector<Wall> walls;
  std::vector<Bumper> bumpers;
};

constexpr float kLow = kTeeFloor;  // 14
constexpr float kFloorDepth = 10;
constexpr float kWallThickness = 2;
constexpr float kSlopeDepth = 4;
constexpr float kCupSize = 8;
constexpr float kCupDepth = 6;
constexpr float kBumperHeight = 5;

const PhysicMaterial kFeltSurface{0, 0.5f, 0.5f};
const PhysicMaterial kCushion{0.7f, 0.1f, 0.1f};
const PhysicMaterial kRubber{0.9f, 0.1f, 0.1f};

// Pars: holes 0 to 4 make 18, holes 5 to 9 make 21.
const Layout& layout(int hole) {
  static const std::vector<Layout> kLayouts = {
      // 0: a long lane, then a wide green to its upper right.
      {4, {150, 45}, kLow,
       {{{-145, 90, -25, 15}, kLow}, {{90, 190, -45, 75}, kLow}},
       {},
       {{{{-145, -25}, {90, -25}, {90, -45}, {190, -45}, {190, 75}, {90, 75}, {90, 15}, {-145, 15}, {-145, -25}}, 19}},
       {{{20, -5}, 6}, {{140, 0}, 5}}},
      // 1: up a slope onto a raised green.
      {3, {90, 25}, 20,
       {{{-90, 0, -45, -10}, kLow}, {{40, 120, -50, 50}, 20}},
       {{{0, 40, -45, -10}, Way::right, kLow, 20}},
       {{{{0, -45}, {-90, -45}, {-90, -10}, {0, -10}}, 19},
        {{{0, -10}, {40, -10}, {40, 50}, {120, 50}, {120, -50}, {40, -50}, {40, -45}, {0, -45}}, 25}},
       {}},
      // 2: a lane, a narrow bridge without rails, and a green.
      {4, {-165, 30}, kLow,
       {{{-60, 130, -35, 5}, kLow}, {{-110, -60, -22, -8}, kLow}, {{-200, -110, -60, 60}, kLow}},
       {},
       {{{{-60, -8}, {-60, 5}, {130, 5}, {130, -35}, {-60, -35}, {-60, -22}}, 19},
        {{{-110, -22}, {-110, -60}, {-200, -60}, {-200, 60}, {-110, 60}, {-110, -8}}, 19}},
       {{{-150, -20}, 6}}},
      // 3: a straight lane through three posts.
      {3, {-95, -15}, kLow,
       {{{-125, 128, -40, 10}, kLow}},
       {},
       {{{{-125, -40}, {128, -40}, {128, 10}, {-125, 10}, {-125, -40}}, 19}},
       {{{40, -28}, 5}, {{40, -2}, 5}, {{-20, -15}, 7}}},
      // 4: up the side, across the top and down a slope to a sunken green.
      {4, {-135, 45}, 8,
       {{{50, 100, -80, 30}, kLow}, {{-40, 100, 30, 80}, kLow}, {{-170, -80, 0, 85}, 8}},
       {{{-80, -40, 30, 80}, Way::left, kLow, 8}},
       {{{{50, -80}, {100, -80}, {100, 80}, {-80, 80}, {-80, 85}, {-170, 85}, {-170, 0}, {-80, 0}, {-80, 30}, {50, 30},
          {50, -80}},
         19}},
       {{{-110, 20}, 5}}},
      // 5: along, up a slope, over a bridge to the far green.
      {5, {170, 60}, 22,
       {{{-100, 40, -55, -10}, kLow}, {{0, 40, 30, 80}, 22}, {{40, 100, 40, 80}, 22}, {{100, 130, 52, 68}, 22},
        {{130, 200, 20, 95}, 22}},
       {{{0, 40, -10, 30}, Way::up, kLow, 22}},
       {{{{0, -10}, {-100, -10}, {-100, -55}, {40, -55}, {40, -10}}, 19},
        {{{0, -10}, {0, 80}, {100, 80}, {100, 68}}, 27},
        {{{100, 52}, {100, 40}, {40, 40}, {40, -10}}, 27},
        {{{130, 68}, {130, 95}, {200, 95}, {200, 20}, {130, 20}, {130, 52}}, 27}},
       {}},
      // 6: a wide field round a pond, a barrier before the cup.
      {4, {-115, 60}, kLow,
       {{{-150, 90, -85, -20}, kLow}, {{-150, 90, 40, 85}, kLow}, {{-150, -60, -20, 40}, kLow}, {{0, 90, -20, 40}, kLow}},
       {},
       {{{{-150, -85}, {90, -85}, {90, 85}, {-150, 85}, {-150, -85}}, 19}, {{{20, 85}, {20, 55}}, 19}},
       {{{-100, -40}, 8}}},
      // 7: a lane, down a slope, and round to the cup.
      {4, {140, -50}, 8,
       {{{-115, 40, 5, 55}, kLow}, {{80, 170, -80, 55}, 8}},
       {{{40, 80, 5, 55}, Way::right, kLow, 8}},
       {{{{-115, 5}, {-115, 55}, {170, 55}, {170, -80}, {80, -80}, {80, 5}, {-115, 5}}, 19}},
       {{{120, 0}, 6}}},
      // 8: over a hump.
      {3, {115, -30}, kLow,
       {{{-95, -20, -55, -5}, kLow}, {{0, 20, -55, -5}, 18}, {{40, 140, -55, -5}, kLow}},
       {{{-20, 0, -55, -5}, Way::right, kLow, 18}, {{20, 40, -55, -5}, Way::right, 18, kLow}},
       {{{{-95, -55}, {140, -55}, {140, -5}, {-95, -5}, {-95, -55}}, 23}},
       {}},
      // 9: over a hill, across a bridge to a green with posts.
      {5, {140, 40}, kLow,
       {{{-180, -100, -40, 0}, kLow}, {{-70, -40, -40, 0}, 20}, {{-10, 0, -40, 0}, kLow}, {{0, 60, -28, -12}, kLow},
        {{60, 175, -70, 70}, kLow}},
       {{{-100, -70, -40, 0}, Way::right, kLow, 20}, {{-40, -10, -40, 0}, Way::right, 20, kLow}},
       {{{{0, -12}, {0, 0}, {-180, 0}, {-180, -40}, {0, -40}, {0, -28}}, 25},
        {{{60, -12}, {60, 70}, {175, 70}, {175, -70}, {60, -70}, {60, -28}}, 19}},
       {{{110, 0}, 7}, {{140, -30}, 5}}},
  };
  return kLayouts[static_cast<size_t>(hole)];
}

// The hole's frame on the ground, from its mini-map view.
struct Frame {
  Vec2 centre;
  Vec3 right, up;  // world directions of map u and v, on the ground
  float yaw;       // turns an object's x to right and z to up

  Vec3 at(float u, float v, float y) const {
    return Vec3{centre.x, y, centre.y} + right * u + up * v;
  }
};

Frame frame_of(int hole) {
  MiniMapView view = *mini_map_view(hole);
  Quat turn = Quat::euler(view.euler);
  Vec3 right = turn * Vec3{1, 0, 0}, up = turn * Vec3{0, 1, 0};
  right = Vec3{right.x, 0, right.z}.normalized();
  up = Vec3{up.x, 0, up.z}.normalized();
  return {{view.position.x, view.position.z}, right, up, std::atan2(up.x, up.z) * kRad2Deg};
}

Object& block(Object& parent, const char* name, Color color, Vec3 centre, Vec3 size, Vec3 euler,
              const PhysicMaterial& surface) {
  Object& o = mesh(parent, name, MeshShape::box, color, centre, size, euler);
  o.add_component<BoxCollider>().set_material(surface);
  return o;
}

void floor_area(Object& hole, const Frame& f, Area a, float top) {
  if (a.u1 - a.u0 < 1e-3f || a.v1 - a.v0 < 1e-3f) return;
  block(hole, "floor", art::kFelt, f.at((a.u0 + a.u1) / 2, (a.v0 + a.v1) / 2, top - kFloorDepth / 2),
        {a.u1 - a.u0, kFloorDepth, a.v1 - a.v0}, {0, f.yaw, 0}, kFeltSurface);
}

// The floor that holds the cup comes in four pieces round the gap.
void floor_with_cup(Object& hole, const Frame& f, Area a, float top, Vec2 cup) {
  float h = kCupSize / 2;
  floor_area(hole, f, {a.u0, cup.x - h, a.v0, a.v1}, top);
  floor_area(hole, f, {cup.x + h, a.u1, a.v0, a.v1}, top);
  floor_area(hole, f, {cup.x - h, cup.x + h, a.v0, cup.y - h}, top);
  floor_area(hole, f, {cup.x - h, cup.x + h, cup.y + h, a.v1}, top);
}

bool holds(Area a, Vec2 p) { return p.x > a.u0 && p.x < a.u1 && p.y > a.v0 && p.y < a.v1; }

void slope(Object& hole, const Frame& f, const Slope& s) {
  bool along_v = s.way == Way::up || s.way == Way::down;
  float run = along_v ? s.area.v1 - s.area.v0 : s.area.u1 - s.area.u0;
  float across = along_v ? s.area.u1 - s.area.u0 : s.area.v1 - s.area.v0;
  float rise = s.to - s.from;
  float length = std::sqrt(run * run + rise * rise);
  float pitch = -std::atan2(rise, run) * kRad2Deg;
  Vec3 dir = along_v ? f.up : f.right;
  if (s.way == Way::left || s.way == Way::down) dir = dir * -1.0f;
  float heading = std::atan2(dir.x, dir.z) * kRad2Deg;
  // The top face's centre lies midway; the box hangs below it.
  Vec3 top_centre = f.at((s.area.u0 + s.area.u1) / 2, (s.area.v0 + s.area.v1) / 2, (s.from + s.to) / 2);
  Quat turn = Quat::euler(pitch, heading, 0);
  Vec3 centre = top_centre - turn * Vec3{0, kSlopeDepth / 2, 0};
  Object& o = block(hole, "slope", art::kBoost, centre, {across, kSlopeDepth, length}, {pitch, heading, 0}, kFeltSurface);
  o.add_component<Slop>();
  art::boost_arrows(o);
}

void wall(Object& hole, const Frame& f, const Wall& w, float bottom) {
  for (size_t i = 0; i + 1 < w.points.size(); ++i) {
    Vec3 a = f.at(w.points[i].x, w.points[i].y, 0), b = f.at(w.points[i + 1].x, w.points[i + 1].y, 0);
    Vec3 d = b - a;
    float length = d.length() + kWallThickness;
    float heading = std::atan2(d.x, d.z) * kRad2Deg;
    Vec3 mid = (a + b) * 0.5f;
    block(hole, "wall", art::kWall, {mid.x, (bottom + w.top) / 2, mid.z}, {kWallThickness, w.top - bottom, length},
          {0, heading, 0}, kCushion);
  }
}

void bumper(Object& hole, const Frame& f, const Bumper& b, float top) {
  Object& o = mesh(hole, "bumper", MeshShape::cylinder, art::kBumper, f.at(b.at.x, b.at.y, top + kBumperHeight / 2),
                   {b.radius * 2, kBumperHeight / 2, b.radius * 2});
  auto& c = o.add_component<CylinderCollider>();
  c.set_material(kRubber);
}

// The hole's root stands at the origin, so its children's local places are world places.
void cup(Object& hole, const Frame& f, const Layout& l) {
  Vec3 rim = f.at(l.cup.x, l.cup.y, l.cup_floor);
  block(hole, "cupBottom", {0.1f, 0.12f, 0.16f, 1}, rim - Vec3{0, kCupDepth + 2, 0}, {kCupSize, 4, kCupSize},
        {0, f.yaw, 0}, kFeltSurface);
  Object& cup = hole.create_child("Cup");
  auto& trigger = cup.add_component<BoxCollider>();
  trigger.set_trigger(true);
  trigger.set_size({kCupSize - 1, 3, kCupSize - 1});
  cup.transform().set_position(rim - Vec3{0, kCupDepth - 1.5f, 0});
  cup.transform().set_euler_angles({0, f.yaw, 0});
  cup.add_component<HoleIn>().parShotNum = l.par;
  art::cup_and_flag(hole, rim, kCupSize, kCupDepth);
}

Object& build_hole(Scene& scene, int number) {
  const Layout& l = layout(number);
  Frame f = frame_of(number);
  Object& hole = scene.create("Hole" + std::to_string(number));
  float lowest = kLow;
  for (const Floor& fl : l.floors) {
    lowest = std::min(lowest, fl.top);
    if (holds(fl.area, l.cup))
      floor_with_cup(hole, f, fl.area, fl.top, l.cup);
    else
      floor_area(hole, f, fl.area, fl.top);
  }
  for (const Slope& s : l.slopes) slope(hole, f, s);
  for (const Wall& w : l.walls) wall(hole, f, w, lowest - kFloorDepth);
  for (const Bumper& b : l.bumpers) {
    float top = kLow;
    for (const Floor& fl : l.floors)
      if (holds(fl.area, b.at)) top = fl.top;
    bumper(hole, f, b, top);
  }
  cup(hole, f, l);
  art::tee_mat(hole, kTee, kTeeFloor);
  hole.set_active(false);
  return hole;
}

}  // namespace

int hole_par(int hole) { return layout(hole).par; }

std::array<Object*, kHoles> build_course(Scene& scene) {
  std::array<Object*, kHoles> holes{};
  for (int i = 0; i < kHoles; ++i) holes[static_cast<size_t>(i)] = &build_hole(scene, i);
  return holes;
}

Object& build_pond(Scene& scene) {
  Object& pond = scene.create("Pond");
  block(pond, "water", art::kWater, {-90, -35, -130}, {3000, 10, 3000}, {}, kFeltSurface);
  Object& ob = pond.create_child("OB");
  ob.transform().set_position({-90, -15, -130});
  auto& trigger = ob.add_component<BoxCollider>();
  trigger.set_trigger(true);
  trigger.set_size({3000, 20, 3000});
  return ob;
}

}  // namespace games::golf
