/*
 * Keeps a tree of poses in which each transform stores local values and works out world values by
 * walking up its parents. A change of pose takes a stamp from one shared clock, and the newest
 * stamp on the way to the root tells world_matrix() whether its cached matrix still holds. World
 * setters first convert into the parent's space, so they rely on the parent's pose at the time of
 * the call. set_parent() and detach_for_destroy() keep parent_ and children_ in step on both
 * sides.
 */
#include "platform/core/transform.hpp"

#include <algorithm>

#include "platform/core/object.hpp"

namespace platform {
namespace {
// One clock for every transform: a change is stamped later than anything before it.
uint64_t change_clock = 0;
}  // namespace

void Transform::changed() { changed_at_ = ++change_clock; }

// A stamp of 9 here under a parent stamped 4 gives 9. If the parent moves next it is stamped 10
// and the result becomes 10, without the parent touching its children.
uint64_t Transform::world_version() const {
  uint64_t v = changed_at_;
  for (const Transform* t = parent_; t; t = t->parent_) v = std::max(v, t->changed_at_);
  return v;
}

const Mat4& Transform::world_matrix() const {
  uint64_t v = world_version();
  if (v != world_at_) {
    Mat4 local = Mat4::trs(local_position_, local_rotation_, local_scale_);
    world_ = parent_ ? parent_->world_matrix() * local : local;
    world_at_ = v;
  }
  return world_;
}

Vec3 Transform::position() const {
  return parent_ ? parent_->transform_point(local_position_) : local_position_;
}

void Transform::set_position(Vec3 p) {
  local_position_ = parent_ ? parent_->inverse_transform_point(p) : p;
  changed();
}

Quat Transform::rotation() const {
  return parent_ ? (parent_->rotation() * local_rotation_).normalized() : local_rotation_;
}

void Transform::set_rotation(Quat q) {
  local_rotation_ = parent_ ? (parent_->rotation().inverse() * q).normalized() : q.normalized();
  changed();
}

Vec3 Transform::lossy_scale() const {
  return parent_ ? parent_->lossy_scale().scaled(local_scale_) : local_scale_;
}

Vec3 Transform::transform_point(Vec3 local) const {
  Vec3 p = local_rotation_ * local.scaled(local_scale_) + local_position_;
  return parent_ ? parent_->transform_point(p) : p;
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverse_transform_point(world) : world;
  // Undoes transform_point() in reverse order: parents first, then position, rotation and scale.
  // An axis scaled to 0 can't be undone and gives 0.
  Vec3 r = local_rotation_.inverse() * (p - local_position_);
  auto div = [](float a, float s) { return s != 0 ? a / s : 0.0f; };
  return {div(r.x, local_scale_.x), div(r.y, local_scale_.y), div(r.z, local_scale_.z)};
}

void Transform::translate(Vec3 d, bool in_world_space) {
  set_position(position() + (in_world_space ? d : rotation() * d));
}

void Transform::rotate(Vec3 euler, bool in_world_space) {
  Quat turn = Quat::euler(euler);
  if (in_world_space)
    set_rotation(turn * rotation());
  else
    set_local_rotation(local_rotation_ * turn);
}

void Transform::set_parent(Transform* parent, bool world_position_stays) {
  // A parent from below this transform would close a loop, and the walks up parent_ would never
  // end.
  if (parent == parent_ || parent == this || (parent && parent->is_child_of(*this))) return;
  // The world pose has to be read before parent_ changes, since it is worked out through the old
  // parents.
  Vec3 world_pos = position();
  Quat world_rot = rotation();
  Vec3 world_scale = lossy_scale();
  bool was_active = owner_.active_in_hierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  changed();
  if (world_position_stays) {
    set_position(world_pos);
    set_rotation(world_rot);
    Vec3 ps = parent_ ? parent_->lossy_scale() : Vec3::one();
    // A world scale of 6 under a parent scale of 2 gives a local 3; under a parent scale of 0 the
    // world value is kept undivided.
    auto div = [](float a, float s) { return s != 0 ? a / s : a; };
    set_local_scale({div(world_scale.x, ps.x), div(world_scale.y, ps.y), div(world_scale.z, ps.z)});
  }
  owner_.hierarchy_changed(was_active);
}

void Transform::detach_for_destroy() {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = nullptr;
  for (Transform* c : children_) {
    c->parent_ = nullptr;
    // Without a new stamp, a child stamped later than its old parents would keep the same version,
    // and its cached matrix would still include them.
    c->changed();
  }
  children_.clear();
}

Transform* Transform::child(int index) const {
  return index >= 0 && index < child_count() ? children_[index] : nullptr;
}

int Transform::sibling_index() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::set_sibling_index(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  std::erase(list, this);
  // The index counts places in the list without this transform: moving A to 1 in A, B, C gives B,
  // A, C. Out of range, -1 included, means last.
  if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, this);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // The first child with a matching name is taken, and the search never goes back to try a later
    // one of the same name.
    for (Transform* c : at->children_)
      if (c->object().name() == part) { next = c; break; }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return at == this ? nullptr : const_cast<Transform*>(at);
}

bool Transform::is_child_of(const Transform& other) const {
  for (const Transform* t = parent_; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace platform
