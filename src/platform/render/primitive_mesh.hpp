#pragma once
// The built-in shapes as triangle lists of positions and normals, sized as the
// common engines size them: unit box, sphere of diameter 1, cylinder and capsule
// 2 tall and 1 across, a 10x10 plane facing up, a unit quad facing -z.

#include <vector>

#include "platform/render/bounds.hpp"

namespace platform {

enum class MeshShape { box, sphere, cylinder, capsule, plane, quad };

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

// Built once per shape.
const PrimitiveMesh& primitive_mesh(MeshShape shape);
Bounds primitive_bounds(MeshShape shape);

}  // namespace platform
