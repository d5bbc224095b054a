/*
 * Builds the game's pictures from lists of vector shapes in coordinates where 0.5, 0.5 is the
 * middle and 1 is the full width. A smaller shape comes after the larger one it sits on, so the
 * order of each list matters. make_sprite then turns the finished list into a sprite under the
 * given name.
 */
#include "games/reflexes/art.hpp"

#include <memory>
#include <string>

namespace games::reflexes {

using namespace platform;

SpriteRef target_face(int kind) {
  static constexpr Color kTapColours[] = {
      {0.20f, 0.75f, 0.40f}, {0.98f, 0.58f, 0.15f}, {0.15f, 0.70f, 0.80f}, {0.92f, 0.30f, 0.55f}};
  const Color arrow_disc{0.45f, 0.30f, 0.85f};
  // Only kinds 2 to 5 may index the colour table: kind 2 reads entry 0 and kind 5 reads entry 3,
  // the last. Every other kind takes the arrow disc's colour, so no value reads outside the table.
  const bool tap = kind >= 2 && kind <= 5;
  const Color c = tap ? kTapColours[kind - 2] : arrow_disc;
  std::vector<Shape> shapes = {
      Shape::circle({0.5f, 0.5f}, 1.0f, c.darker(0.65f)),
      Shape::circle({0.5f, 0.52f}, 0.88f, c),
  };
  if (tap) {
    // A tap mark: a ring around a dot.
    shapes.push_back(Shape::ring({0.5f, 0.52f}, 0.58f, 0.08f, Color::white()));
    shapes.push_back(Shape::circle({0.5f, 0.52f}, 0.24f, Color::white()));
  }
  return make_sprite("target " + std::to_string(kind), std::move(shapes));
}

SpriteRef swipe_arrow() {
  Shape arrow = Shape::arrow({0.5f, 0.5f}, {0.9f, 0.6f}, -90, Color::white());
  arrow.head_length = 0.45f;
  arrow.shaft_width = 0.38f;
  return make_sprite("arrow", {arrow});
}

SpriteRef final_button() {
  const Color red{0.88f, 0.16f, 0.18f};
  return make_sprite("final", {
                           Shape::circle({0.5f, 0.5f}, 1.0f, {0.35f, 0.06f, 0.08f}),
                           Shape::circle({0.5f, 0.53f}, 0.86f, red),
                           Shape::circle({0.5f, 0.60f}, 0.50f, {0.96f, 0.40f, 0.40f}),
                           Shape::circle({0.5f, 0.55f}, 0.62f, red),
                       });
}

SpriteRef cell_grid(float size, float spacing) {
  std::vector<Shape> shapes = {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.05f, {0.16f, 0.18f, 0.25f})};
  for (int i = -2; i <= 2; ++i)
    for (int j = -2; j <= 2; ++j) {
      // Board units become fractions of the board here. With size 900 and spacing 180 a step is
      // 0.2, so the five columns sit at 0.1, 0.3, 0.5, 0.7 and 0.9.
      Vec2 at{0.5f + i * spacing / size, 0.5f + j * spacing / size};
      // The centre spot is darker because the plan draws its cells from 1 upwards and never places
      // a target there.
      const bool centre = i == 0 && j == 0;
      shapes.push_back(Shape::circle(at, 140 / size, centre ? Color{0.20f, 0.22f, 0.30f} : Color{0.24f, 0.27f, 0.36f}));
    }
  return make_sprite("cells", std::move(shapes));
}

}  // namespace games::reflexes
