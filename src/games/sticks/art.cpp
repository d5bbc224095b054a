/*
 * Builds each picture from flat vector shapes passed to make_sprite as one list, back to front:
 * later shapes cover earlier ones, so their order is part of the picture. Coordinates are
 * fractions of a unit box with y upward, and stretch with the size the caller gives. Where a
 * colour is passed in, the shades derive from it, so one function serves both players.
 */
#include "games/sticks/art.hpp"

#include <memory>
#include <string>
#include <vector>

namespace games::sticks::art {

using namespace platform;

// All three alphas stay below 1, so the world remains visible under the controls.
SpriteRef stick_ring(Color color) {
  return make_sprite("stick ring", {Shape::circle({0.5f, 0.5f}, 1, color.darker(0.35f).with_alpha(0.55f)),
                             Shape::ring({0.5f, 0.5f}, 0.96f, 0.06f, color.with_alpha(0.9f)),
                             Shape::circle({0.5f, 0.5f}, 0.16f, color.with_alpha(0.5f))});
}

// The shadow's centre lies 0.05 under the rim's, so it shows 0.06 below the rim (-0.01 against
// 0.05) and stays hidden at the top.
SpriteRef stick_knob(Color color) {
  return make_sprite("stick knob", {Shape::circle({0.5f, 0.45f}, 0.92f, Color{0, 0, 0, 0.35f}),
                             Shape::circle({0.5f, 0.5f}, 0.9f, color.darker(0.8f)),
                             Shape::circle({0.5f, 0.56f}, 0.62f, color),
                             Shape::circle({0.42f, 0.64f}, 0.18f, Color{1, 1, 1, 0.45f})});
}

// On a base of 200 by 90 the groove comes out 180 by 14.4 pixels, before the canvas scales it.
SpriteRef flipper_track(Color color) {
  return make_sprite("flipper track",
              {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.5f, color.darker(0.35f).with_alpha(0.55f)),
               Shape::rounded_rectangle({0.5f, 0.5f}, {0.9f, 0.16f}, 0.08f, color.with_alpha(0.7f)),
               Shape::triangle({0.08f, 0.5f}, {0.08f, 0.3f}, color.with_alpha(0.8f)),
               Shape::triangle({0.92f, 0.5f}, {0.08f, 0.3f}, color.with_alpha(0.8f))});
}

// The turret's discs must follow the barrel in the list: the 0.46 disc reaches x 0.73 and covers
// the barrel's root at 0.5.
SpriteRef cannon(Color color) {
  // The barrel spans the right half; the turret sits on the centre.
  return make_sprite("cannon", {Shape::rounded_rectangle({0.75f, 0.5f}, {0.5f, 0.3f}, 0.06f, color.darker(0.6f)),
                         Shape::rounded_rectangle({0.74f, 0.5f}, {0.46f, 0.2f}, 0.05f, color),
                         Shape::rectangle({0.97f, 0.5f}, {0.05f, 0.34f}, color.darker(0.5f)),
                         Shape::circle({0.5f, 0.5f}, 0.46f, color.darker(0.45f)),
                         Shape::circle({0.5f, 0.5f}, 0.36f, color.darker(0.9f)),
                         Shape::circle({0.46f, 0.55f}, 0.12f, Color{1, 1, 1, 0.35f})});
}

// The darker disc shows as a rim 0.12 wide, (1 - 0.76) / 2.
SpriteRef bullet(Color color) {
  return make_sprite("bullet", {Shape::circle({0.5f, 0.5f}, 1, color.darker(0.55f)), Shape::circle({0.5f, 0.5f}, 0.76f, color),
                         Shape::circle({0.4f, 0.6f}, 0.28f, Color{1, 1, 1, 0.6f})});
}

// Full discs, not rings: each covers the middle of the one before, leaving bands 0.11 wide, as (1
// - 0.78) / 2, and 0.09 around the gold.
SpriteRef bullseye() {
  const Color red{0.88f, 0.18f, 0.20f};
  return make_sprite("bullseye", {Shape::circle({0.5f, 0.5f}, 1, red), Shape::circle({0.5f, 0.5f}, 0.78f, Color::white()),
                           Shape::circle({0.5f, 0.5f}, 0.56f, red), Shape::circle({0.5f, 0.5f}, 0.34f, Color::white()),
                           Shape::circle({0.5f, 0.5f}, 0.16f, palette::kGold)});
}

SpriteRef sling_arrow(Color color) {
  Shape arrow = Shape::arrow({0.5f, 0.5f}, {1, 0.7f}, 0, color.with_alpha(0.85f));
  // Both proportions are set before the list below copies the shape; a later change would miss the
  // sprite.
  arrow.head_length = 0.35f;
  arrow.shaft_width = 0.3f;
  return make_sprite("sling arrow", {arrow});
}

// The light face spans 0.21 to 0.91 of the height, so the dark edge is thicker below than above.
SpriteRef bar(Color color) {
  return make_sprite("bar", {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.5f, color.darker(0.6f)),
                      Shape::rounded_rectangle({0.5f, 0.56f}, {0.96f, 0.7f}, 0.35f, color)});
}

SpriteRef wall(Color color) {
  return make_sprite("wall", {Shape::rectangle({0.5f, 0.5f}, {1, 1}, color.darker(0.6f)),
                       Shape::rectangle({0.5f, 0.5f}, {0.4f, 1}, color)});
}

// The highlight is off centre and would circle if the object turned; build_ball freezes the
// rotation.
SpriteRef ball() {
  return make_sprite("ball", {Shape::circle({0.5f, 0.5f}, 1, Color{0.75f, 0.75f, 0.78f}),
                       Shape::circle({0.5f, 0.52f}, 0.86f, Color{0.97f, 0.97f, 0.95f}),
                       Shape::circle({0.38f, 0.64f}, 0.26f, Color::white())});
}

SpriteRef halves() {
  const float line = 0.004f, dash = 0.04f;
  // Player 1 takes the lower half, where its paddle plays.
  std::vector<Shape> shapes = {Shape::rectangle({0.5f, 0.25f}, {1, 0.5f}, palette::kPlayer1.darker(0.22f)),
                               Shape::rectangle({0.5f, 0.75f}, {1, 0.5f}, palette::kPlayer2.darker(0.22f))};
  // Dashes are centred on x: the first covers 0.02 to 0.06 and the next starts at 0.10, so dash
  // and gap are equal.
  for (float x = dash; x < 1; x += 2 * dash) shapes.push_back(Shape::rectangle({x, 0.5f}, {dash, line}, Color{1, 1, 1, 0.35f}));
  return make_sprite("halves", std::move(shapes));
}

}  // namespace games::sticks::art
