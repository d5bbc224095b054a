/*
 * Builds each picture as a list of shapes in a unit box, with y growing upwards, and hands it to
 * make_sprite under a name. Later shapes cover earlier ones, so rims and faces go in first and
 * marks last. The colour, digit and goal tiles all start from tile_base and differ in face colour
 * and in what is laid over it.
 */
#include "games/puzzle/art.hpp"

#include <memory>
#include <string>

namespace games::puzzle {

using namespace platform;

namespace {

// Moves each channel the fraction f of the way to 1 and keeps alpha: 0.2 with f = 0.35 gives 0.2 +
// 0.8 * 0.35 = 0.48.
Color lighter(Color c, float f) { return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a}; }

// A rounded tile with a darker rim and a soft highlight along its top.
std::vector<Shape> tile_base(Color face) {
  // The face sits 0.02 above the rim's centre, so the dark edge is 0.08 thick below and 0.04
  // above.
  return {
      Shape::rounded_rectangle({0.5f, 0.5f}, {0.96f, 0.96f}, 0.16f, face.darker(0.7f)),
      Shape::rounded_rectangle({0.5f, 0.52f}, {0.86f, 0.84f}, 0.12f, face),
      Shape::rounded_rectangle({0.5f, 0.80f}, {0.70f, 0.12f}, 0.06f, lighter(face, 0.35f)),
  };
}

}  // namespace

SpriteRef colour_tile(const char* name, Color color) { return make_sprite(name, tile_base(color)); }

SpriteRef digit_tile(int digit) {
  // Segments a (top) clockwise to f, then g (middle).
  static constexpr bool kSegments[10][7] = {
      {1, 1, 1, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 0, 0}, {1, 1, 0, 1, 1, 0, 1}, {1, 1, 1, 1, 0, 0, 1},
      {0, 1, 1, 0, 0, 1, 1}, {1, 0, 1, 1, 0, 1, 1}, {1, 0, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 0},
      {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 1, 1}};
  const float w = 0.09f, left = 0.33f, right = 0.67f, top = 0.80f, mid = 0.5f, bottom = 0.20f;
  // Bars run from centre line to centre line, 0.34 across and 0.30 upright, so neighbours overlap
  // at the corners.
  const Vec2 horizontal{right - left, w}, vertical{w, top - mid};
  const Shape segments[7] = {
      Shape::rounded_rectangle({0.5f, top}, horizontal, w / 2, {}),
      Shape::rounded_rectangle({right, (top + mid) / 2}, vertical, w / 2, {}),
      Shape::rounded_rectangle({right, (mid + bottom) / 2}, vertical, w / 2, {}),
      Shape::rounded_rectangle({0.5f, bottom}, horizontal, w / 2, {}),
      Shape::rounded_rectangle({left, (mid + bottom) / 2}, vertical, w / 2, {}),
      Shape::rounded_rectangle({left, (top + mid) / 2}, vertical, w / 2, {}),
      Shape::rounded_rectangle({0.5f, mid}, horizontal, w / 2, {}),
  };
  std::vector<Shape> shapes = tile_base({0.95f, 0.93f, 0.86f});
  const Color ink{0.18f, 0.20f, 0.30f};
  // A number outside 0 to 9 becomes 8, which keeps the table index in range; the sprite's name
  // then says 8 as well.
  const int d = digit >= 0 && digit <= 9 ? digit : 8;
  for (int s = 0; s < 7; ++s)
    if (kSegments[d][s]) {
      Shape seg = segments[s];
      seg.color = ink;
      shapes.push_back(seg);
    }
  return make_sprite("digit " + std::to_string(d), std::move(shapes));
}

SpriteRef goal_tile() {
  std::vector<Shape> shapes = tile_base({0.99f, 0.72f, 0.15f});
  shapes.push_back(Shape::star({0.5f, 0.5f}, 0.62f, 5, 0.45f, Color::white()));
  return make_sprite("goal", std::move(shapes));
}

SpriteRef lock_icon() {
  const Color metal{0.30f, 0.32f, 0.38f};
  // The body comes after the ring and covers its lower part, which leaves the upper arc as the
  // shackle. The keyhole goes on last.
  return make_sprite("lock", {
                          Shape::ring({0.5f, 0.62f}, 0.46f, 0.09f, metal),
                          Shape::rounded_rectangle({0.5f, 0.36f}, {0.62f, 0.44f}, 0.08f, metal),
                          Shape::circle({0.5f, 0.40f}, 0.12f, {0.95f, 0.95f, 0.95f}),
                          Shape::rectangle({0.5f, 0.31f}, {0.05f, 0.12f}, {0.95f, 0.95f, 0.95f}),
                      });
}

SpriteRef pointing_hand() {
  const Color skin{1.0f, 0.84f, 0.70f}, rim{0.55f, 0.38f, 0.28f};
  std::vector<Shape> shapes;
  // Outline first, then the same shapes a little smaller in skin colour.
  auto part = [&](Vec2 c, Vec2 size, float r) {
    shapes.push_back(Shape::rounded_rectangle(c, {size.x + 0.05f, size.y + 0.03f}, r + 0.02f, rim));
    shapes.push_back(Shape::rounded_rectangle(c, size, r, skin));
  };
  // The skin's top edge is at 0.72 + 0.42 / 2 = 0.93, the y of kFingertip, so moving or resizing
  // this finger means changing that constant too.
  part({0.25f, 0.72f}, {0.17f, 0.42f}, 0.08f);  // index finger, tip at the top
  part({0.42f, 0.47f}, {0.16f, 0.22f}, 0.07f);
  part({0.58f, 0.45f}, {0.16f, 0.20f}, 0.07f);
  part({0.73f, 0.43f}, {0.15f, 0.18f}, 0.07f);
  part({0.50f, 0.26f}, {0.62f, 0.36f}, 0.14f);  // palm
  part({0.12f, 0.36f}, {0.14f, 0.26f}, 0.07f);  // thumb
  // These two patches paint over rim lines inside the hand, such as the palm's top edge and the
  // index finger's lower end, so the parts read as one shape.
  shapes.push_back(Shape::rounded_rectangle({0.50f, 0.30f}, {0.56f, 0.30f}, 0.12f, skin));
  shapes.push_back(Shape::rounded_rectangle({0.25f, 0.60f}, {0.12f, 0.34f}, 0.06f, skin));
  return make_sprite("hand", std::move(shapes));
}

}  // namespace games::puzzle
