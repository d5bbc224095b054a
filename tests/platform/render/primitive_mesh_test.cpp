// The built-in shapes are wound so that the GL can skip the faces turned away.
#include <gtest/gtest.h>

#include "platform/render/primitive_mesh.hpp"

namespace platform {
namespace {

// The cross product of two edges points at the viewer who sees the corners run counter-clockwise:
// (1,0,0) x (0,1,0) gives (0,0,1). It must agree with the summed vertex normals, whose length does
// not matter because only the sign is tested.
TEST(PrimitiveMesh, EveryTriangleIsCounterClockwiseSeenFromItsFront) {
  for (MeshShape shape : {MeshShape::box, MeshShape::sphere, MeshShape::cylinder, MeshShape::capsule,
                          MeshShape::plane, MeshShape::quad}) {
    const PrimitiveMesh& mesh = primitive_mesh(shape);
    ASSERT_EQ(mesh.vertices.size() % 3, 0u);
    // Counts the triangles really checked, so a mesh that is empty or wholly collapsed cannot
    // pass.
    int wound = 0;
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
      const MeshVertex &a = mesh.vertices[i], &b = mesh.vertices[i + 1], &c = mesh.vertices[i + 2];
      Vec3 face = (b.position - a.position).cross(c.position - a.position);
      if (face.length() < 1e-6f) continue;  // the collapsed triangles at a pole
      Vec3 outward = a.normal + b.normal + c.normal;
      EXPECT_GT(face.dot(outward), 0) << "shape " << static_cast<int>(shape) << ", triangle " << i / 3;
      ++wound;
    }
    EXPECT_GT(wound, 0);
  }
}

// A flat shape has no far side to cover its back, so skipping its back faces would make it vanish
// from behind.
TEST(PrimitiveMesh, OnlyTheFlatShapesAreOpen) {
  EXPECT_TRUE(primitive_mesh(MeshShape::box).closed);
  EXPECT_TRUE(primitive_mesh(MeshShape::sphere).closed);
  EXPECT_TRUE(primitive_mesh(MeshShape::cylinder).closed);
  EXPECT_TRUE(primitive_mesh(MeshShape::capsule).closed);
  EXPECT_FALSE(primitive_mesh(MeshShape::plane).closed);
  EXPECT_FALSE(primitive_mesh(MeshShape::quad).closed);
}

}  // namespace
}  // namespace platform
