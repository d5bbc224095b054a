#pragma once
// A collider from a triangle mesh (for instance a renderer's shape). Static meshes
// keep every triangle; on a moving body the mesh's convex hull stands in.

#include <cstdint>
#include <vector>

#include "platform/physics3d/collider.hpp"

namespace platform {

class MeshCollider : public Collider {
  COMPONENT_CLASS(MeshCollider)
 public:
  // Three indices per triangle into vertices.
  void set_mesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 protected:
  std::shared_ptr<ColliderShape> make_shape(Vec3 scale, bool on_moving_body) const override;

 private:
  std::vector<Vec3> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace platform
