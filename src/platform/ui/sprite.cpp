/*
 * Builds the shape values that sprites are made of. Most factories start from a simpler one, then
 * overwrite the kind and add their own fields, so a setting that is not a parameter keeps the
 * default given in Shape.
 */
#include "platform/ui/sprite.hpp"

namespace platform {

Shape Shape::rectangle(Vec2 center, Vec2 size, Color color) {
  Shape s;
  s.kind = ShapeKind::rectangle;
  s.center = center;
  s.size = size;
  s.color = color;
  return s;
}

Shape Shape::rounded_rectangle(Vec2 center, Vec2 size, float corner_radius, Color color) {
  Shape s = rectangle(center, size, color);
  s.kind = ShapeKind::rounded_rectangle;
  s.corner_radius = corner_radius;
  return s;
}

Shape Shape::circle(Vec2 center, float diameter, Color color) {
  Shape s = rectangle(center, {diameter, diameter}, color);
  // Must follow the call above, which has set the kind to rectangle.
  s.kind = ShapeKind::circle;
  return s;
}

Shape Shape::ring(Vec2 center, float diameter, float thickness, Color color) {
  Shape s = circle(center, diameter, color);
  s.kind = ShapeKind::ring;
  s.thickness = thickness;
  return s;
}

Shape Shape::triangle(Vec2 center, Vec2 size, Color color) {
  Shape s = rectangle(center, size, color);
  s.kind = ShapeKind::triangle;
  return s;
}

Shape Shape::arrow(Vec2 center, Vec2 size, float rotation, Color color) {
  Shape s = rectangle(center, size, color);
  s.kind = ShapeKind::arrow;
  s.rotation = rotation;
  return s;
}

Shape Shape::star(Vec2 center, float diameter, int points, float inner_ratio, Color color) {
  // The diameter spans the outer tips: with diameter 0.8 and inner_ratio 0.5 the outer radius is
  // 0.4 and the inner one 0.2.
  Shape s = circle(center, diameter, color);
  s.kind = ShapeKind::star;
  s.points = points;
  s.inner_ratio = inner_ratio;
  return s;
}

Shape Shape::polygon(std::vector<Vec2> vertices, Color color) {
  // center and size keep their unit-box defaults, because the vertices carry the outline's place
  // and extent.
  Shape s;
  s.kind = ShapeKind::polygon;
  s.vertices = std::move(vertices);
  s.color = color;
  return s;
}

}  // namespace platform
