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

// The radius is a share of the drawn box's shorter side; axis_length is how long
// one unit along the shape's own x and y axes is drawn, so each corner's arc is
// a circle where it is seen.
Outline rounded_box(Vec2 half, float radius, float shorter_side, Vec2 axis_length) {
  float drawn = std::clamp(radius * shorter_side, 0.0f, std::min(half.x * axis_length.x, half.y * axis_length.y));
  Vec2 r{drawn / axis_length.x, drawn / axis_length.y};
  Outline o;
  const Vec2 centres[4] = {{half.x - r.x, half.y - r.y}, {-half.x + r.x, half.y - r.y},
                           {-half.x + r.x, -half.y + r.y}, {half.x - r.x, -half.y + r.y}};
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kCornerSegments; ++i) {
      float a = kPi / 2 * (c + static_cast<float>(i) / kCornerSegments);
      o.push_back(centres[c] + Vec2{r.x * std::cos(a), r.y * std::sin(a)});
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
std::vector<Vec2> local_triangles(const Shape& s, Vec2 box) {
  Vec2 half = s.size * 0.5f;
  switch (s.kind) {
    case ShapeKind::rectangle: return fan({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
    case ShapeKind::rounded_rectangle: {
      if (box.x <= 0 || box.y <= 0) box = {1, 1};
      float a = s.rotation * kDeg2Rad, c = std::cos(a), sn = std::sin(a);
      Vec2 axis_length = box.x == box.y ? Vec2{box.x, box.x}
                                        : Vec2{std::hypot(box.x * c, box.y * sn), std::hypot(box.x * sn, box.y * c)};
      return fan(rounded_box(half, s.corner_radius, std::min(box.x, box.y), axis_length));
    }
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

std::vector<ShapeVertex> tessellate(const Shape& shape, Vec2 box) {
  float a = shape.rotation * kDeg2Rad, c = std::cos(a), s = std::sin(a);
  std::vector<ShapeVertex> out;
  for (Vec2 p : local_triangles(shape, box))
    out.push_back({shape.center + Vec2{p.x * c - p.y * s, p.x * s + p.y * c}, shape.color});
  return out;
}

namespace {

struct Box {
  Vec2 lo, hi;
  bool empty() const { return !(lo.x < hi.x && lo.y < hi.y); }
  bool inside(const Box& o) const { return o.lo.x <= lo.x && hi.x <= o.hi.x && o.lo.y <= lo.y && hi.y <= o.hi.y; }
};

// The corners exactly as tessellate places them, so cut pieces meet their cover edge on edge.
Box box_of(const Shape& s) {
  Vec2 half = s.size * 0.5f;
  return {s.center + Vec2{-half.x, -half.y}, s.center + half};
}

bool unturned(const Shape& s) { return s.rotation == 0; }

bool covers(const Shape& s) {
  return s.kind == ShapeKind::rectangle && unturned(s) && s.color.a >= 1 && !box_of(s).empty();
}

// Where the box of an unturned shape lies within; a polygon's by its outline.
Box extent(const Shape& s) {
  if (s.kind != ShapeKind::polygon) return box_of(s);
  if (s.vertices.empty()) return {};
  Box b{s.vertices.front(), s.vertices.front()};
  for (Vec2 v : s.vertices) {
    b.lo = {std::min(b.lo.x, v.x), std::min(b.lo.y, v.y)};
    b.hi = {std::max(b.hi.x, v.x), std::max(b.hi.y, v.y)};
  }
  return b;
}

// a less cut: the bands below and above it, then the pieces left and right of it
// between them. False when they do not meet.
bool subtract(const Box& a, const Box& cut, std::vector<Box>& out) {
  if (cut.hi.x <= a.lo.x || a.hi.x <= cut.lo.x || cut.hi.y <= a.lo.y || a.hi.y <= cut.lo.y) {
    out.push_back(a);
    return false;
  }
  float low = std::max(a.lo.y, cut.lo.y), high = std::min(a.hi.y, cut.hi.y);
  for (Box piece : {Box{a.lo, {a.hi.x, cut.lo.y}}, Box{{a.lo.x, cut.hi.y}, a.hi}, Box{{a.lo.x, low}, {cut.lo.x, high}},
                    Box{{cut.hi.x, low}, {a.hi.x, high}}})
    if (!piece.empty()) out.push_back(piece);
  return true;
}

// What of an unturned shape the later covers leave: none when one holds it whole,
// the pieces of a rectangle they cut, else the shape as it is (cut stays false).
std::vector<Box> uncovered(const std::vector<Shape>& shapes, size_t index, bool& cut) {
  const Shape& s = shapes[index];
  std::vector<Box> pieces{extent(s)};
  for (size_t j = index + 1; j < shapes.size() && !pieces.empty(); ++j) {
    if (!covers(shapes[j])) continue;
    Box cover = box_of(shapes[j]);
    if (s.kind != ShapeKind::rectangle) {
      if (pieces.front().inside(cover)) pieces.clear();
      continue;
    }
    std::vector<Box> left;
    for (const Box& p : pieces) cut = subtract(p, cover, left) || cut;
    pieces = std::move(left);
  }
  return pieces;
}

}  // namespace

std::vector<std::vector<ShapeVertex>> tessellate_visible(const std::vector<Shape>& shapes, Vec2 box) {
  std::vector<std::vector<ShapeVertex>> out;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const Shape& s = shapes[i];
    bool cut = false;
    std::vector<Box> pieces = unturned(s) ? uncovered(shapes, i, cut) : std::vector<Box>{};
    std::vector<ShapeVertex>& v = out.emplace_back();
    if (!cut) {
      if (!unturned(s) || !pieces.empty()) v = tessellate(s, box);
      continue;
    }
    for (const Box& p : pieces)
      for (Vec2 corner : {p.lo, Vec2{p.hi.x, p.lo.y}, p.hi, p.lo, p.hi, Vec2{p.lo.x, p.hi.y}})
        v.push_back({corner, s.color});
  }
  return out;
}

bool depends_on_box(const std::vector<Shape>& shapes) {
  return std::any_of(shapes.begin(), shapes.end(), [](const Shape& s) { return s.kind == ShapeKind::rounded_rectangle; });
}

}  // namespace platform
