#include "platform/physics3d/collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/engine.hpp"
#include "platform/physics3d/physics_world_3d.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace platform {

ColliderShape::ColliderShape() = default;
ColliderShape::~ColliderShape() = default;

Collider::Collider() = default;

Collider::~Collider() {
  // Only reached while registered when the whole engine goes: no hooks then.
  if (world_) world_->remove_collider(*this, false);
}

void Collider::set_trigger(bool on) {
  if (on == trigger_) return;
  trigger_ = on;
  if (world_) world_->mark_dirty(*this);
}

void Collider::set_center(Vec3 c) {
  center_ = c;
  shape_changed();
}

void Collider::shape_changed() {
  // The old shape stays until the world has let go of it.
  shape_stale_ = true;
  if (world_) world_->mark_dirty(*this);
}

Rigidbody* Collider::attached_rigidbody() const {
  for (const Object* o = &object(); o; o = o->parent())
    if (Rigidbody* b = o->get_component<Rigidbody>(); b && b->registered_) return b;
  return nullptr;
}

void Collider::on_enable() {
  Engine* engine = Engine::current();
  if (auto* w = engine ? engine->module<PhysicsWorld3D>() : nullptr) w->add_collider(*this);
}

void Collider::on_disable() {
  if (world_) world_->remove_collider(*this);
}

}  // namespace platform
