/*
 * Builds Bullet shapes from collider sizes and the object's scale. Every setter stores its value
 * and reports the shape as changed, so the new size reaches the simulation when a shape is next
 * made. The builders drop the scale's sign first, so a mirrored object gets the same shape as an
 * unmirrored one.
 */
#include "platform/physics3d/colliders.hpp"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

namespace platform {
namespace {

Vec3 magnitude(Vec3 s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }

float component(Vec3 v, Axis a) { return a == Axis::x ? v.x : a == Axis::y ? v.y : v.z; }

// The larger of the two scales across the axis.
float across(Vec3 s, Axis a) {
  switch (a) {
    case Axis::x: return std::max(s.y, s.z);
    case Axis::y: return std::max(s.x, s.z);
    case Axis::z: return std::max(s.x, s.y);
  }
  return 1;
}

// Takes ownership of the shape; the mesh stays empty, as primitives refer to no outside data.
std::shared_ptr<ColliderShape> holding(btCollisionShape* shape) {
  auto out = std::make_shared<ColliderShape>();
  out->shape.reset(shape);
  return out;
}

}  // namespace

void BoxCollider::set_size(Vec3 s) { size_ = s; shape_changed(); }

std::shared_ptr<ColliderShape> BoxCollider::make_shape(Vec3 scale, bool) const {
  // Bullet wants half extents: size (1, 2, 1) at scale (2, -1, 1) gives (1, 1, 0.5).
  Vec3 half = size_.scaled(magnitude(scale)) * 0.5f;
  return holding(new btBoxShape(btVector3(half.x, half.y, half.z)));
}

void SphereCollider::set_radius(float r) { radius_ = r; shape_changed(); }

std::shared_ptr<ColliderShape> SphereCollider::make_shape(Vec3 scale, bool) const {
  Vec3 s = magnitude(scale);
  // A sphere cannot stretch, so the largest scale sets its radius.
  return holding(new btSphereShape(radius_ * std::max({s.x, s.y, s.z})));
}

void AxialCollider::set_radius(float r) { radius_ = r; shape_changed(); }
void AxialCollider::set_height(float h) { height_ = h; shape_changed(); }
void AxialCollider::set_direction(Axis a) { direction_ = a; shape_changed(); }

std::shared_ptr<ColliderShape> CapsuleCollider::make_shape(Vec3 scale, bool) const {
  Vec3 s = magnitude(scale);
  float r = radius_ * across(s, direction_);
  // Bullet's capsule height leaves out the caps. Height 2 and radius 0.5 give a cylinder of 1;
  // height 1 and radius 1 would give -1, so it is held at 0 and a sphere of radius 1 remains.
  float cylinder = std::max(0.0f, height_ * component(s, direction_) - 2 * r);
  switch (direction_) {
    case Axis::x: return holding(new btCapsuleShapeX(r, cylinder));
    case Axis::y: return holding(new btCapsuleShape(r, cylinder));
    case Axis::z: return holding(new btCapsuleShapeZ(r, cylinder));
  }
  return nullptr;
}

std::shared_ptr<ColliderShape> CylinderCollider::make_shape(Vec3 scale, bool) const {
  Vec3 s = magnitude(scale);
  float r = radius_ * across(s, direction_);
  // Unlike the capsule, nothing is taken off for the radius: height 2 at scale 3 gives a half
  // height of 3.
  float half = height_ * component(s, direction_) * 0.5f;
  switch (direction_) {
    case Axis::x: return holding(new btCylinderShapeX(btVector3(half, r, r)));
    case Axis::y: return holding(new btCylinderShape(btVector3(r, half, r)));
    case Axis::z: return holding(new btCylinderShapeZ(btVector3(r, r, half)));
  }
  return nullptr;
}

}  // namespace platform
