#pragma once
// Local position, rotation and scale, with a parent and ordered children.
// The matrix to the world is kept until this transform or a parent changes.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/matrix.hpp"

namespace platform {

class Object;

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) { changed(); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return owner_; }

  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) {
    local_position_ = p;
    changed();
  }
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat q) {
    local_rotation_ = q.normalized();
    changed();
  }
  Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
  void set_local_euler_angles(Vec3 e) {
    local_rotation_ = Quat::euler(e);
    changed();
  }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) {
    local_scale_ = s;
    changed();
  }

  // World space.
  Vec3 position() const;
  void set_position(Vec3 p);
  Quat rotation() const;
  void set_rotation(Quat q);
  Vec3 euler_angles() const { return rotation().euler_angles(); }
  void set_euler_angles(Vec3 e) { set_rotation(Quat::euler(e)); }
  Vec3 lossy_scale() const;

  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  Vec3 right() const { return rotation() * Vec3::right(); }

  // From this transform's space to the world's, through every parent (exact
  // under non-uniform scale); worked out again only after a change.
  const Mat4& world_matrix() const;
  // Differs from any earlier value once this transform or a parent has moved,
  // turned, scaled or changed parent.
  uint64_t world_version() const;

  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;
  Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
  Vec3 inverse_transform_direction(Vec3 world) const { return rotation().inverse() * world; }

  // Moves by d, in world space or in the object's own axes.
  void translate(Vec3 d, bool in_world_space = false);
  // Turns by Euler degrees about the object's own axes (or the world's).
  void rotate(Vec3 euler, bool in_world_space = false);

  Transform* parent() const { return parent_; }
  // Keeps the world pose when world_position_stays is set.
  void set_parent(Transform* parent, bool world_position_stays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int child_count() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  int sibling_index() const;
  void set_sibling_index(int index);
  void set_as_last_sibling() { set_sibling_index(-1); }
  void set_as_first_sibling() { set_sibling_index(0); }
  Transform& root();

  // A child by name, or a path of child names joined by '/'; sees hidden children too.
  Transform* find(std::string_view path) const;
  bool is_child_of(const Transform& other) const;

 private:
  friend class Object;
  void detach_for_destroy();
  // Stamps this transform with a new change: its own and its children's world
  // matrices are stale from here on.
  void changed();

  Object& owner_;
  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t changed_at_ = 0;
  mutable uint64_t world_at_ = 0;  // the world version the cached matrix was made for
  mutable Mat4 world_;
};

}  // namespace platform
