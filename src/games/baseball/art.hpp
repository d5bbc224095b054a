#pragma once
// The ball field made of simple meshes: grass, the dirt diamond, bases,
// the fence, stands and the players' figures. Colliders and zones are the
// scene builder's; this file only draws.

#include "platform/core/math.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {
class Object;
class Scene;
}  // namespace platform

namespace games::baseball::art {

// Diamond, bases, mound, foul lines, fence face and stands around the home plate.
void field(platform::Object& root, platform::Vec3 home, float fence_distance, float foul_angle);
// A simple figure standing with its feet at local height feet_y.
void figure(platform::Object& side, platform::Color shirt, float feet_y, float height);

}  // namespace games::baseball::art
