/*
 * Builds, multiplies and inverts 4x4 transforms. The builders start from the identity that a fresh
 * Mat4 holds and overwrite only the cells they need, with translation in the last column. In a
 * product the right-hand matrix acts first, which fixes the factor order in trs and in any chain
 * of parent and child transforms. Points go through with w = 1 and directions with w = 0.
 */
#include "platform/core/matrix.hpp"

#include <cmath>

namespace platform {

Mat4 Mat4::operator*(const Mat4& o) const {
  // A separate result, so the operands stay intact while they are read, even in m = m * m.
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
      r.at(row, col) = s;
    }
  return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
  auto row = [&](int r) { return at(r, 0) * v.x + at(r, 1) * v.y + at(r, 2) * v.z + at(r, 3) * v.w; };
  return {row(0), row(1), row(2), row(3)};
}

Vec3 Mat4::transform_point(Vec3 p) const {
  Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
  // A w this close to zero, of either sign, becomes +1e-20, so the divisor is never zero and the
  // point lands very far away. Affine matrices keep w at 1, and the divide changes nothing.
  float w = std::fabs(r.w) > 1e-20f ? r.w : 1e-20f;
  return {r.x / w, r.y / w, r.z / w};
}

Vec3 Mat4::transform_vector(Vec3 v) const {
  // With w = 0 the translation column drops out, and no divide follows.
  Vec4 r = *this * Vec4{v.x, v.y, v.z, 0};
  return {r.x, r.y, r.z};
}

float Mat4::linear_determinant() const {
  // Expanded along the top row; scaling(-1, 1, 1) gives -1, a mirror.
  return at(0, 0) * (at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1)) -
         at(0, 1) * (at(1, 0) * at(2, 2) - at(1, 2) * at(2, 0)) +
         at(0, 2) * (at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0));
}

Mat4 Mat4::inverse() const {
  // Cofactor expansion (as in the common 4x4 inverse by cofactors).
  const auto& a = m;
  std::array<float, 16> inv;
  // inv collects the transposed cofactors, still undivided. The same index pattern serves
  // row-major and column-major storage, because transposing a matrix also transposes its inverse.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // First row of inv times first column of the matrix, reusing cofactors already computed.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // The limit is absolute, so it depends on scale: a uniform scale of 1e-8 (determinant 1e-24) is
  // inverted, one of 1e-11 (1e-33) returns identity.
  if (std::fabs(det) < 1e-30f) return identity();
  Mat4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
  return r;
}

Mat4 Mat4::translation(Vec3 t) {
  Mat4 r;
  r.at(0, 3) = t.x;
  r.at(1, 3) = t.y;
  r.at(2, 3) = t.z;
  return r;
}

Mat4 Mat4::scaling(Vec3 s) {
  Mat4 r;
  r.at(0, 0) = s.x;
  r.at(1, 1) = s.y;
  r.at(2, 2) = s.z;
  return r;
}

Mat4 Mat4::rotation(Quat q) {
  Mat4 r;
  // Each column is where the rotation sends that axis. q should have unit length.
  Vec3 cols[3] = {q * Vec3{1, 0, 0}, q * Vec3{0, 1, 0}, q * Vec3{0, 0, 1}};
  for (int c = 0; c < 3; ++c) {
    r.at(0, c) = cols[c].x;
    r.at(1, c) = cols[c].y;
    r.at(2, c) = cols[c].z;
  }
  return r;
}

// Scale, then rotate, then move: with t = (5, 0, 0), no turn and scale 2, the point (1, 0, 0) goes
// to 2 and then to 7 on x.
Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) { return translation(t) * rotation(q) * scaling(s); }

Mat4 Mat4::perspective(float fov_y_degrees, float aspect, float n, float f) {
  // Cotangent of half the vertical angle: 90 degrees gives 1. The aspect must not be zero and n
  // must differ from f.
  float t = 1.0f / std::tan(fov_y_degrees * kDeg2Rad * 0.5f);
  Mat4 r;
  r.at(0, 0) = t / aspect;
  r.at(1, 1) = t;
  // Depth is mapped so that the divide gives -1 at n and 1 at f. For n = 1 and f = 3 the cells are
  // -2 and -3: z = -3 gives 6 - 3 = 3, over w = 3 is 1.
  r.at(2, 2) = (f + n) / (n - f);
  r.at(2, 3) = 2 * f * n / (n - f);
  // Puts -z, the distance ahead of the eye, into w for the divide.
  r.at(3, 2) = -1;
  // Clears the 1 left from the identity, which would otherwise add to w.
  r.at(3, 3) = 0;
  return r;
}

Mat4 Mat4::orthographic(float l, float r, float b, float t, float n, float f) {
  Mat4 o;
  // Each pair of bounds must differ. With l = 0 and r = 800, x = 800 maps to 2 - 1 = 1 and x = 0
  // to -1.
  o.at(0, 0) = 2 / (r - l);
  o.at(1, 1) = 2 / (t - b);
  // Negative because the eye looks down -z: z = -n maps to -1 and z = -f to 1.
  o.at(2, 2) = -2 / (f - n);
  o.at(0, 3) = -(r + l) / (r - l);
  o.at(1, 3) = -(t + b) / (t - b);
  o.at(2, 3) = -(f + n) / (f - n);
  return o;
}

}  // namespace platform
