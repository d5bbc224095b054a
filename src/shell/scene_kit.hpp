#pragma once
// Objects of the 3D scenes that the games build in code: a mesh on a child
// object, an invisible box collider on a child object.

#include "platform/core/math.hpp"
#include "platform/physics3d/physic_material.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace platform {
class Object;
}  // namespace platform

namespace shell {

// A mesh on a new child object at a local position, scale and rotation.
platform::Object& mesh(platform::Object& parent, const char* name, platform::MeshShape shape, platform::Color color,
                       platform::Vec3 position, platform::Vec3 scale, platform::Vec3 euler = {});
// A box collider of the given size on a new child object at a local position.
platform::Object& box_collider(platform::Object& parent, const char* name, platform::Vec3 centre, platform::Vec3 size,
                               bool trigger, platform::PhysicMaterial material = {});

}  // namespace shell
