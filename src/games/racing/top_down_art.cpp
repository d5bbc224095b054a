/*
 * Builds each picture as a list of shapes in unit coordinates, where (0, 0) to (1, 1) spans the
 * sprite's box, and hands the list to make_sprite. Order in a list is paint order: later shapes
 * cover earlier ones, so backgrounds come first and details last. The track joins three such
 * lists, with the road and the infield shrunk into the ground's box by add_centred before they are
 * appended.
 */
#include "games/racing/top_down_art.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace games::racing::top_down_art {

using namespace platform;

namespace {

constexpr Color kAsphalt{0.36f, 0.37f, 0.4f};
constexpr Color kKerbRed{0.85f, 0.16f, 0.14f};
constexpr Color kSand{0.86f, 0.74f, 0.48f};

std::vector<Shape> grass() {
  std::vector<Shape> shapes{Shape::rectangle({0.5f, 0.5f}, {1, 1}, palette::kGrass)};
  // Only the even twelfths get a lighter stripe; the base rectangle shows through between them as
  // the second green.
  for (int i = 0; i < 12; i += 2)
    shapes.push_back(Shape::rectangle({(i + 0.5f) / 12, 0.5f}, {1.0f / 12, 1}, palette::kGrass.darker(1.1f)));
  return shapes;
}

std::vector<Shape> road() {
  return {Shape::rectangle({0.5f, 0.5f}, {1, 1}, Color{0.92f, 0.92f, 0.92f}),
          Shape::rectangle({0.5f, 0.5f}, {0.994f, 0.99f}, kAsphalt)};
}

std::vector<Shape> infield() {
  // Kerb blocks around the edge; the grass covers all but a band of them.
  std::vector<Shape> shapes{Shape::rectangle({0.5f, 0.5f}, {1, 1}, Color::white())};
  const int along = 26, across = 14;
  for (int i = 0; i < along; i += 2) {
    float x = (i + 0.5f) / along;
    shapes.push_back(Shape::rectangle({x, 0.5f}, {1.0f / along, 1}, kKerbRed));
  }
  // These bars run the full width and would paint over the columns above, but the grass laid on
  // next leaves both sets visible only at the rim.
  for (int i = 0; i < across; i += 2) {
    float y = (i + 0.5f) / across;
    shapes.push_back(Shape::rectangle({0.5f, y}, {1, 1.0f / across}, kKerbRed));
  }
  // The two shares differ so that the kerb comes out about equally wide on a 5.2 by 2.8 infield:
  // 0.0075 x 5.2 = 0.039 at the sides, 0.015 x 2.8 = 0.042 at top and bottom.
  shapes.push_back(Shape::rectangle({0.5f, 0.5f}, {0.985f, 0.97f}, palette::kGrass));
  for (int i = 1; i < 10; i += 2)
    shapes.push_back(Shape::rectangle({0.5f, (i + 0.5f) / 10}, {0.985f, 0.1f}, palette::kGrass.darker(1.1f)));
  return shapes;
}

// Shapes drawn in a box `share` of the picture's size, centred in it.
void add_centred(std::vector<Shape>& picture, std::vector<Shape> part, Vec2 share) {
  for (Shape& shape : part) {
    // Scales the offset from the middle, not the coordinate itself, so the part stays centred: a
    // road 7 wide on ground 14 wide has share 0.5, and its left edge at 0 lands at 0.25.
    shape.center = Vec2{0.5f, 0.5f} + Vec2{(shape.center.x - 0.5f) * share.x, (shape.center.y - 0.5f) * share.y};
    shape.size = {shape.size.x * share.x, shape.size.y * share.y};
    picture.push_back(std::move(shape));
  }
}

}  // namespace

SpriteRef track(Vec2 ground, Vec2 road_size, Vec2 infield_size) {
  std::vector<Shape> shapes = grass();
  add_centred(shapes, road(), {road_size.x / ground.x, road_size.y / ground.y});
  add_centred(shapes, infield(), {infield_size.x / ground.x, infield_size.y / ground.y});
  return make_sprite("track", std::move(shapes));
}

SpriteRef tyre_wall(Vec2 size) {
  const bool along_x = size.x >= size.y;
  const float length = along_x ? size.x : size.y;
  // Rounds to whole blocks of about 0.3 units, so a wall of 7.4 gets 25 and one of 2.4 gets 8. The
  // minimum of 1 keeps a very short wall from dividing by zero below.
  const int blocks = std::max(1, static_cast<int>(std::lround(length / 0.3f)));
  std::vector<Shape> shapes{Shape::rectangle({0.5f, 0.5f}, {1, 1}, Color{0.15f, 0.15f, 0.17f})};
  for (int i = 0; i < blocks; ++i) {
    float c = (i + 0.5f) / blocks;
    Color block = i % 2 ? Color::white() : kKerbRed;
    Vec2 at = along_x ? Vec2{c, 0.5f} : Vec2{0.5f, c};
    Vec2 box = along_x ? Vec2{0.96f / blocks, 0.7f} : Vec2{0.7f, 0.96f / blocks};
    shapes.push_back(Shape::rounded_rectangle(at, box, 0.05f, block));
  }
  return make_sprite("tyre wall", std::move(shapes));
}

SpriteRef sand(Vec2 size) {
  std::vector<Shape> shapes{Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.08f, kSand.darker(0.8f)),
                            Shape::rounded_rectangle({0.5f, 0.5f}, {0.96f, 0.96f}, 0.07f, kSand)};
  // Pebbles on a loose grid, round whatever the patch's shape.
  const float pebble = 0.035f;
  for (float x = 0.06f; x < size.x - 0.04f; x += 0.12f)
    for (float y = 0.06f; y < size.y - 0.04f; y += 0.11f) {
      // The offset is computed from the grid position, not drawn at random, so a patch size always
      // gives the same pebbles. At (0.06, 0.06) it is 0.624 mod 0.05 = 0.024, which puts the
      // pebble at (0.084, 0.076) before the division by the size.
      float jitter = std::fmod(x * 7.3f + y * 3.1f, 0.05f);
      Vec2 at{(x + jitter) / size.x, (y + 0.04f - jitter) / size.y};
      shapes.push_back(Shape::rectangle(at, {pebble / size.x, pebble / size.y}, kSand.darker(0.72f)));
    }
  return make_sprite("sand", std::move(shapes));
}

SpriteRef start_line(int rows) {
  std::vector<Shape> shapes{Shape::rectangle({0.5f, 0.5f}, {1, 1}, Color::white())};
  // Only the dark squares are added, where row plus column is odd; the white base supplies the
  // others.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < 2; ++c)
      if ((r + c) % 2) shapes.push_back(Shape::rectangle({0.25f + c * 0.5f, (r + 0.5f) / rows}, {0.5f, 1.0f / rows},
                                                         Color{0.08f, 0.08f, 0.08f}));
  return make_sprite("start line", std::move(shapes));
}

SpriteRef car(Color paint) {
  const Color tyre{0.1f, 0.1f, 0.11f};
  // The shadow comes first and the tyres before the body, so the paintwork overlaps their inner
  // edges.
  return make_sprite("top-down car",
              {Shape::rounded_rectangle({0.52f, 0.48f}, {0.5f, 0.94f}, 0.12f, Color{0, 0, 0, 0.3f}),
               Shape::rounded_rectangle({0.26f, 0.24f}, {0.1f, 0.18f}, 0.03f, tyre),
               Shape::rounded_rectangle({0.74f, 0.24f}, {0.1f, 0.18f}, 0.03f, tyre),
               Shape::rounded_rectangle({0.27f, 0.74f}, {0.09f, 0.15f}, 0.03f, tyre),
               Shape::rounded_rectangle({0.73f, 0.74f}, {0.09f, 0.15f}, 0.03f, tyre),
               Shape::rounded_rectangle({0.5f, 0.05f}, {0.5f, 0.07f}, 0.02f, paint.darker(0.6f)),
               Shape::rounded_rectangle({0.5f, 0.5f}, {0.38f, 0.86f}, 0.15f, paint),
               Shape::rounded_rectangle({0.5f, 0.93f}, {0.46f, 0.06f}, 0.02f, paint.darker(0.6f)),
               Shape::rectangle({0.5f, 0.52f}, {0.07f, 0.8f}, Color::white().with_alpha(0.85f)),
               Shape::rounded_rectangle({0.5f, 0.62f}, {0.28f, 0.12f}, 0.04f, Color{0.12f, 0.16f, 0.25f}),
               Shape::circle({0.5f, 0.44f}, 0.15f, Color{0.98f, 0.85f, 0.25f}),
               Shape::circle({0.5f, 0.44f}, 0.07f, Color{0.1f, 0.1f, 0.12f})});
}

SpriteRef stick_dial(Color color) {
  // The arrow's box spans x 0.07 to 0.47, so its tail runs over the coloured hub and ends beneath
  // the white centre dot, which must therefore stay last in the list.
  Shape arrow = Shape::arrow({0.27f, 0.5f}, {0.4f, 0.36f}, 180, Color::white());
  arrow.head_length = 0.5f;
  arrow.shaft_width = 0.35f;
  return make_sprite("stick dial", {Shape::circle({0.5f, 0.5f}, 1, color.darker(0.3f).with_alpha(0.5f)),
                             Shape::ring({0.5f, 0.5f}, 0.97f, 0.05f, color.with_alpha(0.95f)),
                             Shape::circle({0.5f, 0.5f}, 0.34f, color.with_alpha(0.9f)), arrow,
                             Shape::circle({0.5f, 0.5f}, 0.14f, Color::white())});
}

}  // namespace games::racing::top_down_art
