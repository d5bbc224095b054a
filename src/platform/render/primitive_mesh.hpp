#pragma once
// The built-in shapes as triangle lists of positions and normals, sized as the
// common engines size them: unit box, sphere of diameter 1, cylinder and capsule
// 2 tall and 1 across, a 10x10 plane facing up, a unit quad facing -z.

#include <cstddef>
#include <vector>

#include "platform/render/bounds.hpp"

namespace platform {

enum class MeshShape { box, sphere, cylinder, capsule, plane, quad };
inline constexpr size_t kMeshShapes = 6;
// Round shapes come fine and coarse (half the facets each way), for when they look small.
enum class MeshDetail { fine, coarse };

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

struct PrimitiveMesh {
  std::vector<MeshVertex> vertices;  // three per triangle, counter-clockwise seen from the front
  Bounds bounds;
  // A closed surface shows only its outside; the flat shapes show both sides.
  bool closed = false;
};

// Built once per shape and detail.
const PrimitiveMesh& primitive_mesh(MeshShape shape, MeshDetail detail = MeshDetail::fine);
Bounds primitive_bounds(MeshShape shape);

}  // namespace platform
