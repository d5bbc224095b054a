/*
 * Turns a vertex and index list into a Bullet shape with the scale baked into its points: a convex
 * hull for a moving body, a triangle tree otherwise.
 */
#include "platform/physics3d/mesh_collider.hpp"

#include <btBulletDynamicsCommon.h>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"

namespace platform {

void MeshCollider::set_mesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
  vertices_ = std::move(vertices);
  indices_ = std::move(indices);
  shape_changed();
}

std::shared_ptr<ColliderShape> MeshCollider::make_shape(Vec3 scale, bool on_moving_body) const {
  auto out = std::make_shared<ColliderShape>();
  if (on_moving_body) {
    auto* hull = new btConvexHullShape();
    // The false puts off the bounding box; recalcLocalAabb then computes it once for all points.
    for (Vec3 v : vertices_) hull->addPoint(btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z), false);
    hull->recalcLocalAabb();
    out->shape.reset(hull);
    return out;
  }
  auto mesh = std::make_unique<btTriangleMesh>();
  size_t bad = 0;
  // An incomplete last triple is ignored: with 7 indices, i takes 0 and 3 only.
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    if (indices_[i] >= vertices_.size() || indices_[i + 1] >= vertices_.size() || indices_[i + 2] >= vertices_.size()) {
      ++bad;
      continue;
    }
    auto at = [&](uint32_t k) { Vec3 v = vertices_[k]; return btVector3(v.x * scale.x, v.y * scale.y, v.z * scale.z); };
    mesh->addTriangle(at(indices_[i]), at(indices_[i + 1]), at(indices_[i + 2]));
  }
  if (bad) log_warning("mesh collider on ", object().name(), ": ", bad, " triangles point past the vertices; left out");
  if (mesh->getNumTriangles() == 0) {
    // Bullet cannot build a tree of nothing: an empty mesh touches nothing.
    out->shape = std::make_unique<btEmptyShape>();
    return out;
  }
  out->shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
  // The tree shape holds a plain pointer to the mesh, so both go into one holder and the mesh
  // lives on with it.
  out->mesh = std::move(mesh);
  return out;
}

}  // namespace platform
