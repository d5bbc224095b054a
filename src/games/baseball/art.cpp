/*
 * Places plain meshes for the ball field and the player figures and adds no colliders or
 * behaviour. field() measures from the home plate, mostly through along(), so moving home or the
 * fence moves the rest with it; figure() works in its parent's local units. The meshes become
 * named children of the object passed in, and a caller can find them by those names.
 */
#include "games/baseball/art.hpp"

#include <cmath>

#include "platform/core/object.hpp"
#include "shell/scene_kit.hpp"

namespace games::baseball::art {

using namespace platform;
using shell::mesh;

namespace {
constexpr Color kDirt{0.72f, 0.52f, 0.34f, 1};
constexpr Color kChalk{0.96f, 0.96f, 0.94f, 1};
constexpr Color kFence{0.12f, 0.36f, 0.22f, 1};
constexpr Color kStand{0.55f, 0.58f, 0.64f, 1};
constexpr Color kCrowd[] = {{0.85f, 0.25f, 0.25f, 1}, {0.25f, 0.45f, 0.85f, 1}, {0.95f, 0.8f, 0.3f, 1},
                            {0.9f, 0.9f, 0.9f, 1}};

// y is an absolute height, not added to home.y. Yaw 0 gives (home.x - distance, y, home.z), and a
// positive yaw swings toward +z.
Vec3 along(Vec3 home, float yaw_degrees, float distance, float y) {
  // Out from the plate toward the outfield (-x), turned by yaw.
  float a = yaw_degrees * kDeg2Rad;
  return {home.x - distance * std::cos(a), y, home.z + distance * std::sin(a)};
}
}  // namespace

void field(Object& root, Vec3 home, float fence, float foul_angle) {
  // The infield: a dirt square turned 45 degrees, bases at its corners.
  constexpr float kBaseLine = 95;
  // Half the diagonal of a 95-unit square: 95 * 0.7071 is about 67, midway between the plate and
  // the far base at 95 * 1.4142, about 134.
  Vec3 centre = along(home, 0, kBaseLine * 0.7071f, 0.05f);
  mesh(root, "infield", MeshShape::box, kDirt, centre, {kBaseLine * 1.25f, 0.1f, kBaseLine * 1.25f}, {0, 45, 0});
  mesh(root, "grassInfield", MeshShape::box, {0.3f, 0.62f, 0.28f, 1}, centre + Vec3{0, 0.05f, 0},
       {kBaseLine * 0.85f, 0.1f, kBaseLine * 0.85f}, {0, 45, 0});
  mesh(root, "mound", MeshShape::cylinder, kDirt, along(home, 0, 105, 0.2f), {22, 0.3f, 22});
  mesh(root, "homePlate", MeshShape::box, kChalk, home + Vec3{0, 0.2f, 0}, {6, 0.2f, 6}, {0, 45, 0});
  for (float yaw : {-45.0f, 45.0f})
    mesh(root, "base", MeshShape::box, kChalk, along(home, yaw, kBaseLine, 0.25f), {5, 0.5f, 5}, {0, 45, 0});
  mesh(root, "base", MeshShape::box, kChalk, along(home, 0, kBaseLine * 1.4142f, 0.25f), {5, 0.5f, 5}, {0, 45, 0});
  for (float side : {-1.0f, 1.0f}) {
    float yaw = side * foul_angle;
    // Dividing by the cosine makes the slanted line end at the fence's plane: with 215 and 28
    // degrees it is about 243.5 long.
    float length = fence / std::cos(foul_angle * kDeg2Rad);
    mesh(root, "foulLine", MeshShape::box, kChalk, along(home, yaw, length / 2, 0.15f), {length, 0.2f, 0.8f},
         {0, yaw, 0});
  }
  // The fence and the stands beyond it and along both lines.
  float half_width = fence * std::tan(foul_angle * kDeg2Rad) + 30;
  mesh(root, "fence", MeshShape::box, kFence, along(home, 0, fence, 2), {2, 4, half_width * 2});
  for (int tier = 0; tier < 4; ++tier) {
    float d = fence + 30 + tier * 14.0f;
    // Also the box's height: centred at y / 2, each tier stands on the ground. The four are 6, 15,
    // 24 and 33 high.
    float y = 6 + tier * 9.0f;
    mesh(root, "stand", MeshShape::box, kStand, along(home, 0, d, y / 2), {14, y, half_width * 2 + tier * 20});
    for (int seat = 0; seat < 10; ++seat) {
      // The centre of one of ten equal slots across the fence's width.
      float z = -half_width + (seat + 0.5f) * (half_width * 2 / 10);
      mesh(root, "crowd", MeshShape::sphere, kCrowd[(seat + tier) % 4], along(home, 0, d, y + 2.5f) + Vec3{0, 0, z},
           {5, 5, 5});
    }
    for (float side : {-1.0f, 1.0f}) {
      float z = home.z + side * (half_width + 40 + tier * 14.0f);
      mesh(root, "standSide", MeshShape::box, kStand, {home.x - fence / 2, y / 2, z}, {fence + 80, y, 14});
    }
  }
}

void figure(Object& side, Color shirt, float feet_y, float height) {
  // One tenth of the height, so the body parts scale together; the legs fill the lower five units.
  float u = height / 10;
  mesh(side, "legs", MeshShape::box, {0.2f, 0.22f, 0.3f, 1}, {0, feet_y + 2.5f * u, 0}, {2.2f * u, 5 * u, 1.5f * u});
  mesh(side, "torso", MeshShape::capsule, shirt, {0, feet_y + 6.5f * u, 0}, {3 * u, 2.2f * u, 2 * u});
  mesh(side, "head", MeshShape::sphere, {0.95f, 0.8f, 0.65f, 1}, {0, feet_y + 9.2f * u, 0}, {1.8f * u, 1.8f * u, 1.8f * u});
  mesh(side, "cap", MeshShape::cylinder, shirt, {0, feet_y + 10 * u, 0}, {1.9f * u, 0.25f * u, 1.9f * u});
}

}  // namespace games::baseball::art
