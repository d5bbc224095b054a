#pragma once
// A 4x4 float matrix, column-major as OpenGL takes it. Points are columns: m * p.

#include <array>

#include "platform/core/math.hpp"

namespace platform {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
};

struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
  const float* data() const { return m.data(); }

  Mat4 operator*(const Mat4& o) const;
  Vec4 operator*(Vec4 v) const;
  // With the perspective divide.
  Vec3 transform_point(Vec3 p) const;
  Vec3 transform_vector(Vec3 v) const;
  // The inverse of an invertible matrix; identity for a singular one.
  Mat4 inverse() const;
  // Of the upper-left 3x3: negative where the matrix mirrors what it maps.
  float linear_determinant() const;

  static Mat4 identity() { return {}; }
  static Mat4 translation(Vec3 t);
  static Mat4 scaling(Vec3 s);
  static Mat4 rotation(Quat q);
  static Mat4 trs(Vec3 t, Quat r, Vec3 s);
  // Right-handed eye space looking down -z onto the clip cube [-1, 1].
  static Mat4 perspective(float fov_y_degrees, float aspect, float near_plane, float far_plane);
  static Mat4 orthographic(float left, float right, float bottom, float top, float near_plane, float far_plane);
};

}  // namespace platform
