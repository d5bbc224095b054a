/*
 * Plain value types with inline arithmetic for positions, directions and rotations. Quat::euler
 * multiplies three axis_angle turns, and Quat * Vec3 applies the result without building a matrix.
 * Quaternion products are not renormalised, while rotating and inverse() expect unit length, so
 * long chains of products need normalized().
 */
#pragma once
// Small 32-bit float vector and rotation types. Euler angles are degrees,
// applied z, then x, then y (R = Ry * Rx * Rz), read back in [0, 360).

#include <cmath>

namespace platform {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison with no tolerance, so results of different calculations may differ in the
  // last bit.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  // A vector too short to have a direction gives zero instead of a division by zero.
  Vec2 normalized() const { float l = length(); return l > 1e-12f ? *this / l : Vec2{}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vec2 can be passed where a Vec3 is expected, landing at z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 scaled(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  // Order matters: right cross up is forward, up cross right is its negative.
  constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  float length() const { return std::sqrt(dot(*this)); }
  // Saves the square root where lengths are only compared.
  constexpr float sqr_length() const { return dot(*this); }
  Vec3 normalized() const { float l = length(); return l > 1e-12f ? *this / l : Vec3{}; }
  static constexpr Vec3 zero() { return {0, 0, 0}; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
  static constexpr Vec3 up() { return {0, 1, 0}; }
  static constexpr Vec3 forward() { return {0, 0, 1}; }
  static constexpr Vec3 right() { return {1, 0, 0}; }
};

inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat identity() { return {}; }

  static Quat axis_angle(Vec3 axis, float degrees) {
    Vec3 a = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about y gives h = 45 degrees and (0, 0.707,
    // 0, 0.707).
    float h = degrees * kDeg2Rad * 0.5f, s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
  }
  // z first, then x, then y.
  static Quat euler(float ex, float ey, float ez) {
    // The rightmost factor acts on a vector first, hence z at the end.
    return axis_angle({0, 1, 0}, ey) * axis_angle({1, 0, 0}, ex) * axis_angle({0, 0, 1}, ez);
  }
  static Quat euler(Vec3 e) { return euler(e.x, e.y, e.z); }

  // Not commutative: (a * b) * v equals a * (b * v), so b turns first.
  constexpr Quat operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    // Expanded form of q * v * inverse(q) for unit q. For 90 degrees about y and v = (0, 0, 1), t
    // is (1.414, 0, 0), t * w adds (1, 0, 0) and the last cross adds (0, 0, -1), giving (1, 0, 0).
    Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
  }
  // The conjugate, which equals the inverse only at unit length.
  constexpr Quat inverse() const { return {-x, -y, -z, w}; }
  // Compares components: q and -q are the same rotation yet unequal here.
  constexpr bool operator==(const Quat&) const = default;
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of almost no length becomes the identity.
    return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  // Euler angles in degrees, each in [0, 360).
  Vec3 euler_angles() const;
};

inline float wrap_degrees(float a) {
  float r = std::fmod(a, 360.0f);
  // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
  if (r < 0) r += 360.0f;
  // A tiny negative such as -1e-6 plus 360 rounds to 360 itself, which must read as 0.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

}  // namespace platform
