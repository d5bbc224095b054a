/*
 * Builds the court's visible parts from boxes and cylinders placed by the measurements passed in,
 * and the ball's shadow as a sprite. The functions keep nothing between calls, so a second call
 * adds a second set of meshes.
 */
#include "games/tennis/court_art.hpp"

#include "platform/core/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "shell/scene_kit.hpp"

namespace games::tennis::court::art {

using namespace platform;
using shell::mesh;

namespace {
constexpr Color kChalk{0.97f, 0.97f, 0.95f, 1};
constexpr float kLine = 0.9f;
}  // namespace

void lines(Object& root, const CourtLines& c) {
  // Boxes 0.1 thick centred 0.1 up leave a gap of 0.05 under the lines, so their faces do not
  // coincide with the ground and flicker.
  float y = c.ground + 0.1f;
  float x0 = c.net_x - c.length, x1 = c.net_x + c.length;
  float service = c.length * 0.53f;
  for (float x : {x0, x1}) mesh(root, "baseline", MeshShape::box, kChalk, {x, y, 0}, {kLine, 0.1f, c.half_width * 2});
  // The inner pair at 0.75 of the half width is where the service lines end, since those are 1.5
  // half widths long; change both together.
  for (float z : {-c.half_width, c.half_width, -c.half_width * 0.75f, c.half_width * 0.75f})
    mesh(root, "sideline", MeshShape::box, kChalk, {c.net_x, y, z}, {c.length * 2, 0.1f, kLine});
  for (float x : {c.net_x - service, c.net_x + service})
    mesh(root, "serviceLine", MeshShape::box, kChalk, {x, y, 0}, {kLine, 0.1f, c.half_width * 1.5f});
  mesh(root, "centreLine", MeshShape::box, kChalk, {c.net_x, y, 0}, {service * 2, 0.1f, kLine});
}

void net(Object& root, const CourtLines& c, float height) {
  // Ten wider than the court, which puts a post 5 outside either outer sideline.
  float span = c.half_width * 2 + 10;
  mesh(root, "netMesh", MeshShape::box, {0.1f, 0.1f, 0.12f, 0.75f}, {c.net_x, c.ground + height / 2, 0},
       {0.5f, height, span});
  mesh(root, "netBand", MeshShape::box, kChalk, {c.net_x, c.ground + height, 0}, {0.9f, 0.8f, span});
  for (float z : {-span / 2, span / 2})
    mesh(root, "netPost", MeshShape::cylinder, {0.3f, 0.3f, 0.32f, 1}, {c.net_x, c.ground + height / 2, z},
         {1.4f, height / 2 + 0.5f, 1.4f});
}

void surroundings(Object& root, Vec3 centre, Vec2 size) {
  constexpr Color kWall{0.16f, 0.34f, 0.28f, 1};
  constexpr Color kBench{0.78f, 0.6f, 0.38f, 1};
  for (float side : {-1.0f, 1.0f}) {
    mesh(root, "wall", MeshShape::box, kWall, centre + Vec3{side * size.x / 2, 2, 0}, {1.5f, 4, size.y});
    mesh(root, "wall", MeshShape::box, kWall, centre + Vec3{0, 2, side * size.y / 2}, {size.x, 4, 1.5f});
    mesh(root, "bench", MeshShape::box, kBench, centre + Vec3{0, 1.2f, side * (size.y / 2 - 10)}, {40, 2.4f, 5});
  }
}

void racket(Object& player, Vec3 at, Color frame) {
  Object& r = player.create_child("racket");
  r.transform().set_local_position(at);
  mesh(r, "head", MeshShape::cylinder, frame, {0, 0, 0}, {0.12f, 0.01f, 0.09f}, {90, 0, 0});
  // A little thicker than the head (0.012 against 0.01) but smaller across, so the strings show on
  // both faces inside a rim of frame.
  mesh(r, "strings", MeshShape::cylinder, {0.92f, 0.92f, 0.85f, 1}, {0, 0, 0}, {0.1f, 0.012f, 0.075f}, {90, 0, 0});
}

SpriteRef shadow() {
  auto s = std::make_shared<Sprite>();
  s->name = "ballShadow";
  // The discs overlap in the middle, where the dark adds up to about 0.45 (1 - 0.78 * 0.7), and
  // the rim stays at 0.22.
  s->shapes = {Shape::circle({0.5f, 0.5f}, 1, {0, 0, 0, 0.22f}), Shape::circle({0.5f, 0.5f}, 0.7f, {0, 0, 0, 0.3f})};
  return s;
}

}  // namespace games::tennis::court::art
