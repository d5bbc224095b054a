#pragma once
// An RGBA colour with components in [0, 1].

namespace platform {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  // The same hue with its red, green and blue scaled by f (below 1 darkens).
  constexpr Color darker(float f) const { return {r * f, g * f, b * f, a}; }
  // Component by component: a tint applied to a colour.
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace platform
