/*
 * Holds collider settings and turns them into scaled outlines for the physics world. A collider
 * joins the world when enabled and leaves it when disabled; in between, its setters only mark the
 * world dirty, and the Box2D shapes follow at the next step. Outside a world the setters just
 * store their value.
 */
#include "platform/physics2d/collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics2d/physics_world_2d.hpp"
#include "platform/physics2d/rigidbody_2d.hpp"

namespace platform {

Collider2D::~Collider2D() {
  // Only reached while registered when the whole engine goes: no hooks then.
  if (world_) world_->remove_collider(*this, false);
}

void Collider2D::set_trigger(bool on) {
  if (on == trigger_) return;
  trigger_ = on;
  shape_changed();
}

void Collider2D::set_offset(Vec2 o) {
  offset_ = o;
  shape_changed();
}

void Collider2D::set_material(const PhysicMaterial& m) {
  material_ = m;
  shape_changed();
}

void Collider2D::shape_changed() {
  if (world_) world_->mark_dirty(*this);
}

Rigidbody2D* Collider2D::attached_rigidbody() const {
  // The nearest registered body wins. One that isn't registered is passed over and the walk goes
  // on to the parents.
  for (const Object* o = &object(); o; o = o->parent())
    if (Rigidbody2D* b = o->get_component<Rigidbody2D>(); b && b->registered_) return b;
  return nullptr;
}

void Collider2D::on_enable() {
  Engine* engine = Engine::current();
  if (auto* w = engine ? engine->module<PhysicsWorld2D>() : nullptr) w->add_collider(*this);
}

void Collider2D::on_disable() {
  if (world_) world_->remove_collider(*this);
}

namespace {
Vec2 scaled(Vec2 v, Vec2 s) { return {v.x * s.x, v.y * s.y}; }
}  // namespace

void BoxCollider2D::set_size(Vec2 s) { size_ = s; shape_changed(); }

Outline2D BoxCollider2D::outline(Vec2 scale) const {
  Vec2 h = scaled(size_, scale) * 0.5f, c = scaled(offset(), scale);
  // A mirrored object has a negative scale: size 1 at scale -2 gives a half width of -1, made 1
  // here so the corners keep their counterclockwise order.
  h = {std::fabs(h.x), std::fabs(h.y)};
  return {false, {}, 0, {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}}};
}

void CircleCollider2D::set_radius(float r) { radius_ = r; shape_changed(); }

Outline2D CircleCollider2D::outline(Vec2 scale) const {
  // A circle stays a circle under uneven scale and takes the larger axis: radius 0.5 at scale (2,
  // -3) becomes 1.5.
  return {true, scaled(offset(), scale), radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)), {}};
}

void PolygonCollider2D::set_points(std::vector<Vec2> p) { points_ = std::move(p); shape_changed(); }

Outline2D PolygonCollider2D::outline(Vec2 scale) const {
  Outline2D out;
  for (Vec2 p : points_) out.points.push_back(scaled(p + offset(), scale));
  return out;
}

}  // namespace platform
