/*
 * Builds the course's visible parts from coloured primitive meshes, each helper placing them
 * relative to a given spot or to its parent object.
 */
#include "games/golf/jump_golf_art.hpp"

#include "platform/core/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "shell/scene_kit.hpp"

namespace games::golf::jump_art {

using namespace platform;
using shell::mesh;

namespace {
constexpr Color kGrass{0.36f, 0.72f, 0.3f, 1};
constexpr Color kEarth{0.55f, 0.4f, 0.27f, 1};
constexpr Color kHole{0.1f, 0.09f, 0.08f, 1};
constexpr float kGrassDepth = 2;
}  // namespace

// For a height of 10 the grass spans 3 to 5 and the earth -5 to 3, so they meet without a gap. The
// height must exceed kGrassDepth, or no earth is left. The earth is 0.1 narrower on each side,
// which keeps its walls behind the grass edge.
void ground(Object& piece, Vec3 size) {
  mesh(piece, "grass", MeshShape::box, kGrass, {0, size.y / 2 - kGrassDepth / 2, 0}, {size.x, kGrassDepth, size.z});
  mesh(piece, "earth", MeshShape::box, kEarth, {0, -kGrassDepth / 2, 0}, {size.x - 0.2f, size.y - kGrassDepth, size.z - 0.2f});
}

void goal_marker(Object& root, Vec3 at, float size) {
  const float h = size / 2;
  for (Vec3 corner : {Vec3{-h, 0, -h}, Vec3{-h, 0, h}, Vec3{h, 0, -h}, Vec3{h, 0, h}})
    mesh(root, "goalPost", MeshShape::cylinder, kGold, at + corner + Vec3{0, 4, 0}, {2, 4, 2});
  mesh(root, "goalMat", MeshShape::box, kGold.with_alpha(1), at + Vec3{0, 0.15f, 0}, {size * 0.6f, 0.3f, size * 0.6f});
}

void cup(Object& root, Vec3 at, float size) {
  // The shaft is 20 tall and centred 10.2 down, so its top lies 0.2 below the surface.
  mesh(root, "cupShaft", MeshShape::box, kHole, at - Vec3{0, 10.2f, 0}, {size - 0.4f, 20, size - 0.4f});
  Vec3 pole = at + Vec3{size / 2 + 2, 0, 0};
  mesh(root, "flagPole", MeshShape::cylinder, {0.95f, 0.95f, 0.92f, 1}, pole + Vec3{0, 22, 0}, {1.2f, 22, 1.2f});
  mesh(root, "flag", MeshShape::box, {0.93f, 0.16f, 0.2f, 1}, pole + Vec3{0, 38, -7}, {0.6f, 10, 14});
}

void water(Object& root, Vec3 centre, Vec2 size) {
  mesh(root, "water", MeshShape::plane, {0.12f, 0.4f, 0.6f, 1}, centre, {size.x / 10, 1, size.y / 10});
}

MeshRenderer& arrow(Object& parent, Color color) {
  Object& o = mesh(parent, "arrow", MeshShape::capsule, color, {0, 0, 20}, {3, 11, 3}, {90, 0, 0});
  auto& renderer = *o.get_component<MeshRenderer>();
  renderer.lit = false;
  // The arrow starts hidden; whoever holds the returned renderer switches it on.
  renderer.set_enabled(false);
  return renderer;
}

}  // namespace games::golf::jump_art
