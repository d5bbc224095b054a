/*
 * Assembles the race's visuals at run time: solid things from boxes, spheres and cylinders hung on
 * the object passed in, and interface pictures from lists of flat shapes in a unit square. The
 * functions keep no state between calls. Shape lists run from back to front, so their order
 * decides what stays visible.
 */
#include "games/racing/art.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "shell/scene_kit.hpp"

namespace games::racing::art {

using namespace platform;
using shell::mesh;

namespace {

constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kRoadTop = 0.01f;  // above the ground, under the karts


}  // namespace

// Only the body, nose and spoiler take their colour from paint, the latter two as darker shades;
// cockpit and driver look the same on both a red and a blue kart.
void kart(Object& k, Color paint) {
  mesh(k, "body", MeshShape::box, paint, {0, -0.05f, 0.05f}, {0.9f, 0.25f, 1.5f});
  mesh(k, "nose", MeshShape::box, paint.darker(0.8f), {0, -0.08f, -0.75f}, {0.6f, 0.18f, 0.3f});
  mesh(k, "cockpit", MeshShape::box, kInk, {0, 0.1f, 0.15f}, {0.5f, 0.1f, 0.55f});
  mesh(k, "driver", MeshShape::sphere, {0.95f, 0.85f, 0.2f, 1}, {0, 0.22f, 0.2f}, {0.34f, 0.34f, 0.34f});
  mesh(k, "spoiler", MeshShape::box, paint.darker(0.7f), {0, 0.12f, 0.72f}, {0.95f, 0.06f, 0.2f});
}

// A size of {0.2, 0.5, 0.5} scales the cylinder by {0.5, 0.1, 0.5}, giving a tyre 0.2 thick and
// 0.5 across.
void tyre(Object& wheel, Vec3 size) {
  // The cylinder is 2 tall and 1 across along y; turned onto x.
  mesh(wheel, "tyre", MeshShape::cylinder, kInk, {}, {size.y, size.x / 2, size.z}, {0, 0, 90});
}

// size.x is the width and size.y the length along z before the turn. With no lift the slab spans 0
// to 0.02 above centre; a lift raises markings clear of the road, so the surfaces don't flicker.
void road_strip(Object& parent, Vec3 centre, Vec2 size, float yaw, Color color, float lift) {
  mesh(parent, "road", MeshShape::box, color, centre + Vec3{0, kRoadTop + lift, 0}, {size.x, 0.02f, size.y},
       {0, yaw, 0});
}

// The cylinder's height of 2 times 0.01 makes the disc 0.02 thick, level with the strips it joins.
void road_disc(Object& parent, Vec3 centre, float radius, Color color, float lift) {
  mesh(parent, "road", MeshShape::cylinder, color, centre + Vec3{0, kRoadTop + lift, 0},
       {radius * 2, 0.01f, radius * 2});
}

void chequered_line(Object& parent, Vec3 centre, float width, float yaw) {
  constexpr int kSquares = 6;
  float side = width / kSquares;
  float a = yaw * kDeg2Rad;
  // The box's own x and z axes after the yaw, so the squares line up with their grid. At yaw 90,
  // across is (0, 0, -1) and along is (1, 0, 0).
  Vec3 across{std::cos(a), 0, -std::sin(a)};
  Vec3 along{std::sin(a), 0, std::cos(a)};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < kSquares; ++i) {
      // Offsets are to square centres: a width of 12 gives squares of 2, placed from -5 to 5
      // across, with the two rows at -1 and 1.
      Vec3 at = centre + across * ((i + 0.5f) * side - width / 2) + along * ((row - 0.5f) * side);
      mesh(parent, "line", MeshShape::box, (i + row) % 2 ? kInk : kWhite, at + Vec3{0, kRoadTop + 0.02f, 0},
           {side, 0.02f, side}, {0, yaw, 0});
    }
}

SpriteRef steering_wheel() {
  Color rim{0.16f, 0.17f, 0.2f, 1};
  std::vector<Shape> shapes{Shape::circle({0.5f, 0.5f}, 1, Color{0, 0, 0, 0.2f}),
                            Shape::ring({0.5f, 0.5f}, 0.96f, 0.14f, rim)};
  for (float angle : {90.0f, 210.0f, 330.0f}) {
    Shape spoke = Shape::rounded_rectangle({0.5f, 0.5f}, {0.8f, 0.09f}, 0.04f, rim);
    spoke.rotation = angle;
    // Centre and rotation share the angle, so each spoke points outward. Being 0.4 long and
    // centred 0.2 out, it runs from the hub to 0.4; this size replaces the one given above.
    spoke.center = Vec2{0.5f, 0.5f} + Vec2{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad)} * 0.2f;
    spoke.size = {0.4f, 0.09f};
    shapes.push_back(spoke);
  }
  shapes.push_back(Shape::circle({0.5f, 0.5f}, 0.3f, rim));
  shapes.push_back(Shape::circle({0.5f, 0.5f}, 0.16f, Color{0.75f, 0.75f, 0.8f, 1}));
  return make_sprite("steering wheel", std::move(shapes));
}

SpriteRef wheel_button() {
  return make_sprite("wheel button", {Shape::circle({0.5f, 0.45f}, 0.95f, Color{0, 0, 0, 0.25f}),
                               Shape::circle({0.5f, 0.5f}, 0.92f, Color{0.58f, 0.26f, 0.85f, 1}),
                               Shape::circle({0.42f, 0.6f}, 0.35f, Color{0.78f, 0.55f, 0.98f, 1})});
}

SpriteRef start_lights() {
  // Drawn for a box three times as wide as tall.
  std::vector<Shape> shapes{Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.15f, kInk)};
  for (int i = 0; i < 3; ++i) {
    // The dark disc goes in first and the smaller bright one over it, leaving a dark rim.
    for (auto [diameter, color] : {std::pair{0.84f, Color{0.35f, 0.05f, 0.05f, 1}}, {0.66f, Color{0.95f, 0.15f, 0.1f, 1}}}) {
      Shape lamp = Shape::circle({(1 + 2 * i) / 6.0f, 0.5f}, 1, color);
      // The width is a third of the height to cancel the box's 3:1 stretch: 0.28 by 0.84 shows as
      // a circle. The centres fall at 1/6, 1/2 and 5/6.
      lamp.size = {diameter / 3, diameter};
      shapes.push_back(lamp);
    }
  }
  return make_sprite("start lights", std::move(shapes));
}

SpriteRef start_arrow() {
  return make_sprite("start arrow", {Shape::arrow({0.5f, 0.5f}, {1, 0.8f}, 90, Color{1, 0.85f, 0.15f, 1})});
}

}  // namespace games::racing::art
