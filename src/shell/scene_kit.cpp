/*
 * Each helper creates a named child, places it in the parent's local space, attaches one component
 * and returns the child for further set-up. A scaled or rotated parent therefore changes the
 * result too.
 */
#include "shell/scene_kit.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"

namespace shell {

using namespace platform;

Object& mesh(Object& parent, const char* name, MeshShape shape, Color color, Vec3 position, Vec3 scale, Vec3 euler) {
  Object& o = parent.create_child(name);
  o.transform().set_local_position(position);
  o.transform().set_local_scale(scale);
  o.transform().set_local_euler_angles(euler);
  o.add_component<MeshRenderer>(shape, color);
  return o;
}

Object& box_collider(Object& parent, const char* name, Vec3 centre, Vec3 size, bool trigger, PhysicMaterial material) {
  Object& o = parent.create_child(name);
  o.transform().set_local_position(centre);
  auto& box = o.add_component<BoxCollider>();
  // The size goes to the collider; the object's scale is left alone.
  box.set_size(size);
  box.set_trigger(trigger);
  box.set_material(material);
  return o;
}

}  // namespace shell
