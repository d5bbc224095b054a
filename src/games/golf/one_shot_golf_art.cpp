/*
 * Builds the course's scenery from coloured primitive meshes attached to the objects the caller
 * passes in, with the lining and the water cut slightly smaller than their holes.
 */
#include "games/golf/one_shot_golf_art.hpp"

#include "platform/core/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "shell/scene_kit.hpp"

namespace games::golf::one_shot_art {

using namespace platform;
using shell::mesh;

void block(Object& o, Vec3 size, Color color) { mesh(o, "look", MeshShape::box, color, {}, size); }

void cup(Object& course, Vec3 at, float size, float depth) {
  // The top sits 0.05 under the surface: with depth 6 the box spans 0.05 to 6.05 below at.
  mesh(course, "cupLining", MeshShape::box, {0.08f, 0.08f, 0.07f, 1}, at - Vec3{0, depth / 2 + 0.05f, 0},
       {size - 0.1f, depth, size - 0.1f});
  const Vec3 pole = at + Vec3{size / 2 + 0.6f, 0, 0};
  mesh(course, "flagPole", MeshShape::cylinder, {0.96f, 0.96f, 0.94f, 1}, pole + Vec3{0, 9, 0}, {0.5f, 9, 0.5f});
  mesh(course, "flag", MeshShape::box, {1, 0.85f, 0.2f, 1}, pole + Vec3{0, 15.5f, -3}, {0.3f, 4, 6});
}

void water(Object& frame, Vec3 at, Vec2 size) {
  mesh(frame, "water", MeshShape::box, kWater, at - Vec3{0, 0.5f, 0}, {size.x - 0.05f, 1, size.y - 0.05f});
}

Object& aim_dot(Object& parent, Color color) {
  Object& dot = mesh(parent, "point", MeshShape::sphere, color, {}, {0.3f, 0.3f, 0.3f});
  // Unlit, a dot keeps its plain colour whatever the scene's light.
  dot.get_component<MeshRenderer>()->lit = false;
  dot.set_active(false);
  return dot;
}

}  // namespace games::golf::one_shot_art
