#pragma once
// A picture made in code: vector shapes laid out in a unit box (0..1 on both
// axes, y up), drawn in order over an optional raster. Plain data: the
// renderer decides how to draw it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/ui/color.hpp"

namespace platform {

enum class ShapeKind { rectangle, rounded_rectangle, circle, ring, triangle, arrow, star, polygon };

struct Shape {
  ShapeKind kind = ShapeKind::rectangle;
  Vec2 center{0.5f, 0.5f};  // in the unit box
  Vec2 size{1, 1};          // the shape's box; circles, rings and stars are ellipses inside it
  float rotation = 0;       // degrees, counter-clockwise about center
  Color color;
  // Rounded rectangle: the corners' radius as a share of the shorter side of the
  // box the sprite is drawn in (unit-box units on a square one); the corners
  // stay circular however that box is stretched.
  float corner_radius = 0;
  float thickness = 0.1f;    // ring: width of the band, in unit-box units
  int points = 5;            // star: number of tips
  float inner_ratio = 0.5f;  // star: inner radius over outer radius
  float head_length = 0.4f;  // arrow (pointing +x): head length as a share of the box width
  float shaft_width = 0.4f;  // arrow: shaft thickness as a share of the box height
  std::vector<Vec2> vertices;  // polygon: the outline in the unit box, counter-clockwise

  // The triangle points up (+y) with its base along the bottom of its box.
  static Shape rectangle(Vec2 center, Vec2 size, Color color);
  static Shape rounded_rectangle(Vec2 center, Vec2 size, float corner_radius, Color color);
  static Shape circle(Vec2 center, float diameter, Color color);
  static Shape ring(Vec2 center, float diameter, float thickness, Color color);
  static Shape triangle(Vec2 center, Vec2 size, Color color);
  static Shape arrow(Vec2 center, Vec2 size, float rotation, Color color);
  static Shape star(Vec2 center, float diameter, int points, float inner_ratio, Color color);
  static Shape polygon(std::vector<Vec2> vertices, Color color);
};

// RGBA pixels, 4 bytes each, rows from the top; stretched over the unit box.
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

struct Sprite {
  std::string name;
  std::vector<Shape> shapes;
  std::optional<Raster> raster;
};

// Sprites are shared: several images and components hold the same one.
using SpriteRef = std::shared_ptr<const Sprite>;

inline SpriteRef make_sprite(std::string name, std::vector<Shape> shapes) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->shapes = std::move(shapes);
  return s;
}

}  // namespace platform
