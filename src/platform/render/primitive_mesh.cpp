/*
 * Generates the vertices of the built-in shapes on first use and hands out references to the
 * stored results. The box and the flat shapes are put together from quads, while the round ones
 * sweep a profile about the y axis. Both routes end in add_quad, so the corner order given there
 * decides which side is the front. build then attaches the bounds and the closed flag.
 */
#include "platform/render/primitive_mesh.hpp"

#include <array>
#include <cmath>
#include <functional>

namespace platform {
namespace {

// Around and pole to pole; a coarse shape has half as many of each.
struct Tessellation {
  int segments, rings;
};
// Keep the ring counts even: a capsule gives each hemisphere half of them, 6 or 3 here, and an odd
// count would round down.
constexpr Tessellation kFine{24, 12}, kCoarse{12, 6};

// Corners go round the edge in order; the split along a-c gives both triangles the same winding.
void add_quad(PrimitiveMesh& m, MeshVertex a, MeshVertex b, MeshVertex c, MeshVertex d) {
  m.vertices.insert(m.vertices.end(), {a, b, c, a, c, d});
}

PrimitiveMesh box() {
  PrimitiveMesh m;
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      // Puts n on the current axis and u, v on the next two in cyclic order, so that u cross v
      // points along +axis. For axis 1, n is y, u is z and v is x.
      auto pick = [&](float n, float u, float v) {
        std::array<float, 3> p{};
        p[axis] = n;
        p[(axis + 1) % 3] = u;
        p[(axis + 2) % 3] = v;
        return Vec3{p[0], p[1], p[2]};
      };
      Vec3 normal = pick(side, 0, 0);
      auto corner = [&](float u, float v) { return MeshVertex{pick(side * 0.5f, u, v), normal}; };
      // Counter-clockwise seen from outside: on the negative side, v runs the other way.
      add_quad(m, corner(-0.5f, -0.5f * side), corner(0.5f, -0.5f * side), corner(0.5f, 0.5f * side),
               corner(-0.5f, 0.5f * side));
    }
  return m;
}

// A surface of revolution about y: profile(t) gives (radius, height, normal radial, normal y)
// for t from bottom (0) to top (1).
struct ProfilePoint {
  float radius, y, nr, ny;
};
// Each step of the profile becomes a ring of quads. The direction of t sets the winding, so a
// profile run backwards would turn the surface inside out. Where the radius is 0, one triangle of
// each quad collapses to no area.
void add_revolution(PrimitiveMesh& m, Tessellation t, int steps, const std::function<ProfilePoint(float)>& profile) {
  for (int i = 0; i < steps; ++i) {
    ProfilePoint p0 = profile(static_cast<float>(i) / steps), p1 = profile(static_cast<float>(i + 1) / steps);
    for (int s = 0; s < t.segments; ++s) {
      float a0 = 2 * kPi * s / t.segments, a1 = 2 * kPi * (s + 1) / t.segments;
      auto v = [](const ProfilePoint& p, float a) {
        return MeshVertex{{p.radius * std::cos(a), p.y, p.radius * std::sin(a)},
                          Vec3{p.nr * std::cos(a), p.ny, p.nr * std::sin(a)}.normalized()};
      };
      // Counter-clockwise seen from outside: up the profile, then round.
      add_quad(m, v(p0, a0), v(p1, a0), v(p1, a1), v(p0, a1));
    }
  }
}

PrimitiveMesh sphere(Tessellation detail) {
  PrimitiveMesh m;
  add_revolution(m, detail, detail.rings, [](float t) {
    // t = 0 is the south pole, 0.5 the equator with radius 0.5, and 1 the north pole.
    float theta = kPi * (t - 0.5f);  // latitude
    return ProfilePoint{0.5f * std::cos(theta), 0.5f * std::sin(theta), std::cos(theta), std::sin(theta)};
  });
  return m;
}

PrimitiveMesh cylinder(Tessellation detail) {
  PrimitiveMesh m;
  add_revolution(m, detail, 1, [](float t) { return ProfilePoint{0.5f, 2 * t - 1, 1, 0}; });
  // The bottom cap runs from centre to rim and the top one from rim to centre, which makes both
  // face outwards.
  for (float y : {-1.0f, 1.0f})  // caps
    add_revolution(m, detail, 1, [y](float t) { return ProfilePoint{0.5f * (y < 0 ? t : 1 - t), y, 0, y}; });
  return m;
}

PrimitiveMesh capsule(Tessellation detail) {
  PrimitiveMesh m;
  add_revolution(m, detail, 1, [](float t) { return ProfilePoint{0.5f, t - 0.5f, 1, 0}; });
  for (float sign : {-1.0f, 1.0f})  // hemispheres
    add_revolution(m, detail, detail.rings / 2, [sign](float t) {
      // The lower half runs from -90 degrees to 0 and the upper from 0 to 90, so they meet the
      // wall at y = -0.5 and 0.5 with matching normals.
      float theta = kPi * 0.5f * (sign < 0 ? t - 1 : t);
      return ProfilePoint{0.5f * std::cos(theta), sign * 0.5f + 0.5f * std::sin(theta), std::cos(theta),
                          std::sin(theta)};
    });
  return m;
}

PrimitiveMesh flat(float half, bool facing_up) {
  PrimitiveMesh m;
  Vec3 n = facing_up ? Vec3{0, 1, 0} : Vec3{0, 0, -1};
  auto v = [&](float u, float w) {
    return MeshVertex{facing_up ? Vec3{u * half, 0, w * half} : Vec3{u * half, w * half, 0}, n};
  };
  // This one order suits both cases: z then x turns towards +y, and y then x towards -z.
  add_quad(m, v(-1, -1), v(-1, 1), v(1, 1), v(1, -1));
  return m;
}

PrimitiveMesh build(MeshShape shape, Tessellation detail) {
  PrimitiveMesh m;
  switch (shape) {
    case MeshShape::box: m = box(); break;
    case MeshShape::sphere: m = sphere(detail); break;
    case MeshShape::cylinder: m = cylinder(detail); break;
    case MeshShape::capsule: m = capsule(detail); break;
    case MeshShape::plane: m = flat(5, true); break;
    case MeshShape::quad: m = flat(0.5f, false); break;
  }
  m.bounds = primitive_bounds(shape);
  m.closed = shape != MeshShape::plane && shape != MeshShape::quad;
  return m;
}

}  // namespace

// Written out by hand so that asking for bounds builds no mesh; a change to a shape's size above
// must be repeated here.
Bounds primitive_bounds(MeshShape shape) {
  switch (shape) {
    case MeshShape::box:
    case MeshShape::sphere: return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
    case MeshShape::cylinder:
    case MeshShape::capsule: return {{-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}};
    case MeshShape::plane: return {{-5, 0, -5}, {5, 0, 5}};
    case MeshShape::quad: return {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}};
  }
  return {};
}

const PrimitiveMesh& primitive_mesh(MeshShape shape, MeshDetail detail) {
  auto all = [](Tessellation t) {
    return std::array<PrimitiveMesh, kMeshShapes>{build(MeshShape::box, t),      build(MeshShape::sphere, t),
                                                  build(MeshShape::cylinder, t), build(MeshShape::capsule, t),
                                                  build(MeshShape::plane, t),    build(MeshShape::quad, t)};
  };
  // The first call builds every shape at both details; later calls only index. The list in all
  // must keep the order of MeshShape, whose value is the index.
  static const std::array<PrimitiveMesh, kMeshShapes> fine = all(kFine), coarse = all(kCoarse);
  return (detail == MeshDetail::fine ? fine : coarse)[static_cast<size_t>(shape)];
}

}  // namespace platform
