#include "platform/render/shape_mesh.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kCircleSegments = 48;
constexpr int kCornerSegments = 8;

using Outline = std::vector<Vec2>;  // counter-clockwise, around the origin

Outline ellipse(Vec2 half) {
  Outline o;
  for (int i = 0; i < kCircleSegments; ++i) {
    float a = 2 * kPi * i / kCircleSegments;
    o.push_back({half.x * std::cos(a), half.y * std::sin(a)});
  }
  return o;
}

Outline rounded_box(Vec2 half, float radius) {
  float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
  Outline o;
  const Vec2 centres[4] = {{half.x - r, half.y - r}, {-half.x + r, half.y - r}, {-half.x + r, -half.y + r},
                           {half.x - r, -half.y + r}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kCornerSegments; ++i) {
      float a = kPi / 2 * (c + static_cast<float>(i) / kCornerSegments);
      o.push_back(centres[c] + Vec2{r * std::cos(a), r * std::sin(a)});
    }
  return o;
}

Outline star(Vec2 half, int points, float inner_ratio) {
  Outline o;
  int n = std::max(points, 2);
  for (int i = 0; i < 2 * n; ++i) {
    float a = kPi / 2 + kPi * i / n;  // first tip straight up
    float k = i % 2 ? inner_ratio : 1.0f;
    o.push_back({half.x * k * std::cos(a), half.y * k * std::sin(a)});
  }
  return o;
}

// Pointing +x: shaft from the left edge, head filling head_length of the width.
Outline arrow(Vec2 half, float head_length, float shaft_width) {
  float head_x = half.x - 2 * half.x * std::clamp(head_length, 0.0f, 1.0f);
  float shaft = half.y * std::clamp(shaft_width, 0.0f, 1.0f);
  return {{-half.x, -shaft}, {head_x, -shaft}, {head_x, -half.y}, {half.x, 0},
          {head_x, half.y},  {head_x, shaft},  {-half.x, shaft}};
}

float cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping: any simple polygon, either winding.
std::vector<Vec2> triangulate(Outline poly) {
  std::vector<Vec2> out;
  if (poly.size() < 3) return out;
  float area = 0;
  for (size_t i = 0; i < poly.size(); ++i) area += cross({0, 0}, poly[i], poly[(i + 1) % poly.size()]);
  if (area < 0) std::reverse(poly.begin(), poly.end());
  while (poly.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < poly.size() && !clipped; ++i) {
      size_t n = poly.size();
      Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
      if (cross(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (size_t j = 0; j < n && empty; ++j)
        if (j != i && j != (i + n - 1) % n && j != (i + 1) % n) empty = !inside_triangle(poly[j], a, b, c);
      if (!empty) continue;
      out.insert(out.end(), {a, b, c});
      poly.erase(poly.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) break;  // self-intersecting: draw what was clipped
  }
  if (poly.size() == 3) out.insert(out.end(), poly.begin(), poly.end());
  return out;
}

std::vector<Vec2> fan(const Outline& o) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < o.size(); ++i) out.insert(out.end(), {Vec2{0, 0}, o[i], o[(i + 1) % o.size()]});
  return out;
}

std::vector<Vec2> band(const Outline& outer, const Outline& inner) {
  std::vector<Vec2> out;
  for (size_t i = 0; i < outer.size(); ++i) {
    size_t j = (i + 1) % outer.size();
    out.insert(out.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
  }
  return out;
}

// Triangles around the shape's centre, before rotation.
std::vector<Vec2> local_triangles(const Shape& s) {
  Vec2 half = s.size * 0.5f;
  switch (s.kind) {
    case ShapeKind::rectangle: return fan({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
    case ShapeKind::rounded_rectangle: return fan(rounded_box(half, s.corner_radius));
    case ShapeKind::circle: return fan(ellipse(half));
    case ShapeKind::ring: {
      Vec2 inner{std::max(0.0f, half.x - s.thickness), std::max(0.0f, half.y - s.thickness)};
      return band(ellipse(half), ellipse(inner));
    }
    case ShapeKind::triangle: return {{-half.x, -half.y}, {half.x, -half.y}, {0, half.y}};
    case ShapeKind::arrow: return triangulate(arrow(half, s.head_length, s.shaft_width));
    case ShapeKind::star: return fan(star(half, s.points, s.inner_ratio));
    case ShapeKind::polygon: {
      Outline o;
      for (Vec2 v : s.vertices) o.push_back(v - s.center);
      return triangulate(o);
    }
  }
  return {};
}

}  // namespace

std::vector<ShapeVertex> tessellate(const Shape& shape) {
  float a = shape.rotation * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  std::vector<ShapeVertex> out;
  for (Vec2 p : local_triangles(shape))
    out.push_back({shape.center + Vec2{p.x * c - p.y * s, p.x * s + p.y * c}, shape.color});
  return out;
}

std::vector<ShapeVertex> tessellate(const std::vector<Shape>& shapes) {
  std::vector<ShapeVertex> out;
  for (const Shape& s : shapes) {
    auto part = tessellate(s);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

}  // namespace platform
