#include "games/sticks/art.hpp"

#include <memory>
#include <string>
#include <vector>

namespace games::sticks::art {

using namespace platform;

namespace {

SpriteRef make(std::string name, std::vector<Shape> shapes) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->shapes = std::move(shapes);
  return s;
}

Color shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color faded(Color c, float a) { return {c.r, c.g, c.b, a}; }

}  // namespace

SpriteRef stick_ring(Color color) {
  return make("stick ring", {Shape::circle({0.5f, 0.5f}, 1, faded(shade(color, 0.35f), 0.55f)),
                             Shape::ring({0.5f, 0.5f}, 0.96f, 0.06f, faded(color, 0.9f)),
                             Shape::circle({0.5f, 0.5f}, 0.16f, faded(color, 0.5f))});
}

SpriteRef stick_knob(Color color) {
  return make("stick knob", {Shape::circle({0.5f, 0.45f}, 0.92f, Color{0, 0, 0, 0.35f}),
                             Shape::circle({0.5f, 0.5f}, 0.9f, shade(color, 0.8f)),
                             Shape::circle({0.5f, 0.56f}, 0.62f, color),
                             Shape::circle({0.42f, 0.64f}, 0.18f, Color{1, 1, 1, 0.45f})});
}

SpriteRef flipper_track(Color color) {
  return make("flipper track",
              {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.5f, faded(shade(color, 0.35f), 0.55f)),
               Shape::rounded_rectangle({0.5f, 0.5f}, {0.9f, 0.16f}, 0.08f, faded(color, 0.7f)),
               Shape::triangle({0.08f, 0.5f}, {0.08f, 0.3f}, faded(color, 0.8f)),
               Shape::triangle({0.92f, 0.5f}, {0.08f, 0.3f}, faded(color, 0.8f))});
}

SpriteRef cannon(Color color) {
  // The barrel spans the right half; the turret sits on the centre.
  return make("cannon", {Shape::rounded_rectangle({0.75f, 0.5f}, {0.5f, 0.3f}, 0.06f, shade(color, 0.6f)),
                         Shape::rounded_rectangle({0.74f, 0.5f}, {0.46f, 0.2f}, 0.05f, color),
                         Shape::rectangle({0.97f, 0.5f}, {0.05f, 0.34f}, shade(color, 0.5f)),
                         Shape::circle({0.5f, 0.5f}, 0.46f, shade(color, 0.45f)),
                         Shape::circle({0.5f, 0.5f}, 0.36f, shade(color, 0.9f)),
                         Shape::circle({0.46f, 0.55f}, 0.12f, Color{1, 1, 1, 0.35f})});
}

SpriteRef bullet(Color color) {
  return make("bullet", {Shape::circle({0.5f, 0.5f}, 1, shade(color, 0.55f)), Shape::circle({0.5f, 0.5f}, 0.76f, color),
                         Shape::circle({0.4f, 0.6f}, 0.28f, Color{1, 1, 1, 0.6f})});
}

SpriteRef bullseye() {
  const Color red{0.88f, 0.18f, 0.20f};
  return make("bullseye", {Shape::circle({0.5f, 0.5f}, 1, red), Shape::circle({0.5f, 0.5f}, 0.78f, Color::white()),
                           Shape::circle({0.5f, 0.5f}, 0.56f, red), Shape::circle({0.5f, 0.5f}, 0.34f, Color::white()),
                           Shape::circle({0.5f, 0.5f}, 0.16f, palette::kGold)});
}

SpriteRef sling_arrow(Color color) {
  Shape arrow = Shape::arrow({0.5f, 0.5f}, {1, 0.7f}, 0, faded(color, 0.85f));
  arrow.head_length = 0.35f;
  arrow.shaft_width = 0.3f;
  return make("sling arrow", {arrow});
}

SpriteRef bar(Color color) {
  return make("bar", {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.5f, shade(color, 0.6f)),
                      Shape::rounded_rectangle({0.5f, 0.56f}, {0.96f, 0.7f}, 0.35f, color)});
}

SpriteRef wall(Color color) {
  return make("wall", {Shape::rectangle({0.5f, 0.5f}, {1, 1}, shade(color, 0.6f)),
                       Shape::rectangle({0.5f, 0.5f}, {0.4f, 1}, color)});
}

SpriteRef ball() {
  return make("ball", {Shape::circle({0.5f, 0.5f}, 1, Color{0.75f, 0.75f, 0.78f}),
                       Shape::circle({0.5f, 0.52f}, 0.86f, Color{0.97f, 0.97f, 0.95f}),
                       Shape::circle({0.38f, 0.64f}, 0.26f, Color::white())});
}

SpriteRef halves() {
  const float line = 0.004f, dash = 0.04f;
  std::vector<Shape> shapes = {Shape::rectangle({0.5f, 0.25f}, {1, 0.5f}, shade(palette::kPlayer1, 0.22f)),
                               Shape::rectangle({0.5f, 0.75f}, {1, 0.5f}, shade(palette::kPlayer2, 0.22f))};
  for (float x = dash; x < 1; x += 2 * dash) shapes.push_back(Shape::rectangle({x, 0.5f}, {dash, line}, Color{1, 1, 1, 0.35f}));
  return make("halves", std::move(shapes));
}

}  // namespace games::sticks::art
