/*
 * Draws the shell's icons from code: each function lists coloured shapes and passes them to
 * make_sprite with a label. Coordinates run over a unit square with y upwards, and circles take a
 * diameter, so a circle at the centre with size 1 touches all four sides. The lists run back to
 * front, so reordering shapes can hide details. game_icon() picks a main-menu drawing by button
 * name; the other public functions return one picture each.
 */
#include "shell/art.hpp"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace shell::art {

using namespace platform;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.13f, 0.15f, 0.22f, 1};
constexpr Color kShade{0, 0, 0, 0.18f};

// A stroke from a to b, made as a rounded rectangle on the midpoint and turned by the angle of b -
// a. Corners of half the width give round ends that stay within the two points. From {0.3, 0.3} to
// {0.7, 0.7} it is centred on {0.5, 0.5}, about 0.57 long and turned 45 degrees.
Shape line(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = b - a;
  float angle = std::atan2(d.y, d.x) * kRad2Deg;
  Shape s = Shape::rounded_rectangle((a + b) * 0.5f, {d.length(), width}, width * 0.5f, color);
  s.rotation = angle;
  return s;
}

// Shape::circle takes a single diameter, so the unequal width and height are set afterwards and
// overwrite the 1 passed here.
Shape oval(Vec2 center, Vec2 size, Color color) {
  Shape s = Shape::circle(center, 1, color);
  s.size = size;
  return s;
}

Shape oval_ring(Vec2 center, Vec2 size, float thickness, Color color) {
  Shape s = Shape::ring(center, 1, thickness, color);
  s.size = size;
  return s;
}

SpriteRef baseball() {
  return make_sprite("icon baseball", {
      line({0.18f, 0.18f}, {0.7f, 0.78f}, 0.11f, Color{0.72f, 0.47f, 0.24f, 1}),
      line({0.14f, 0.13f}, {0.26f, 0.27f}, 0.08f, Color{0.35f, 0.2f, 0.1f, 1}),
      Shape::circle({0.72f, 0.3f}, 0.3f, kWhite),
      oval_ring({0.56f, 0.3f}, {0.12f, 0.22f}, 0.02f, Color{0.86f, 0.15f, 0.15f, 1}),
      oval_ring({0.88f, 0.3f}, {0.12f, 0.22f}, 0.02f, Color{0.86f, 0.15f, 0.15f, 1}),
  });
}

SpriteRef kart() {
  Color body{0.93f, 0.22f, 0.2f, 1};
  return make_sprite("icon kart", {
      Shape::rounded_rectangle({0.5f, 0.42f}, {0.78f, 0.2f}, 0.06f, body),
      Shape::polygon({{0.3f, 0.5f}, {0.62f, 0.5f}, {0.55f, 0.68f}, {0.38f, 0.68f}}, body),
      Shape::circle({0.46f, 0.74f}, 0.13f, Color{1, 0.85f, 0.2f, 1}),
      Shape::rectangle({0.85f, 0.55f}, {0.05f, 0.22f}, kInk),
      Shape::circle({0.27f, 0.28f}, 0.2f, kInk),
      Shape::circle({0.73f, 0.28f}, 0.2f, kInk),
      Shape::circle({0.27f, 0.28f}, 0.08f, Color{0.7f, 0.7f, 0.75f, 1}),
      Shape::circle({0.73f, 0.28f}, 0.08f, Color{0.7f, 0.7f, 0.75f, 1}),
  });
}

SpriteRef racket() {
  Color frame{0.15f, 0.45f, 0.85f, 1};
  std::vector<Shape> shapes = {
      line({0.36f, 0.44f}, {0.14f, 0.14f}, 0.09f, kInk),
      Shape::circle({0.52f, 0.64f}, 0.5f, Color{0.9f, 0.95f, 1, 1}),
  };
  // Gives t the values -0.16, -0.08, 0, 0.08 and 0.16, so five strings each way. The bound is 0.17
  // rather than 0.16 so that rounding in the repeated float additions cannot drop the last pair.
  for (float t = -0.16f; t <= 0.17f; t += 0.08f) {
    shapes.push_back(line({0.52f + t, 0.42f}, {0.52f + t, 0.86f}, 0.012f, Color{0.5f, 0.6f, 0.7f, 1}));
    shapes.push_back(line({0.3f, 0.64f + t}, {0.74f, 0.64f + t}, 0.012f, Color{0.5f, 0.6f, 0.7f, 1}));
  }
  // Drawn after the strings so the frame covers them where they cross it.
  shapes.push_back(Shape::ring({0.52f, 0.64f}, 0.52f, 0.05f, frame));
  shapes.push_back(Shape::circle({0.82f, 0.22f}, 0.18f, Color{0.8f, 0.95f, 0.2f, 1}));
  return make_sprite("icon tennis", std::move(shapes));
}

SpriteRef cards() {
  Shape back = Shape::rounded_rectangle({0.42f, 0.52f}, {0.42f, 0.6f}, 0.05f, Color{0.2f, 0.35f, 0.75f, 1});
  back.rotation = 14;
  Shape front = Shape::rounded_rectangle({0.58f, 0.48f}, {0.42f, 0.6f}, 0.05f, kWhite);
  front.rotation = -10;
  // The heart is two circles and a triangle placed to follow the front card's tilt: the right
  // circle sits 0.02 lower over 0.1 across, about -11 degrees against the card's -10. A change of
  // front.rotation needs these points moved too.
  Shape heart_l = Shape::circle({0.54f, 0.54f}, 0.12f, Color{0.88f, 0.13f, 0.2f, 1});
  Shape heart_r = Shape::circle({0.64f, 0.52f}, 0.12f, Color{0.88f, 0.13f, 0.2f, 1});
  Shape tip = Shape::polygon({{0.49f, 0.51f}, {0.69f, 0.47f}, {0.58f, 0.34f}}, Color{0.88f, 0.13f, 0.2f, 1});
  return make_sprite("icon cards", {back, front, heart_l, heart_r, tip});
}

SpriteRef grid() {
  const Color colours[3] = {{0.92f, 0.25f, 0.25f, 1}, {0.2f, 0.5f, 0.95f, 1}, {1, 0.8f, 0.15f, 1}};
  std::vector<Shape> shapes = {Shape::rounded_rectangle({0.5f, 0.5f}, {0.86f, 0.86f}, 0.08f, kInk)};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      if (r == 2 && c == 2) continue;  // the empty cell tiles slide into
      // Row 0 is the top row, since y falls as r grows. Centres lie 0.27 apart at 0.23, 0.5 and
      // 0.77, and tiles are 0.23 wide, which leaves gaps of 0.04.
      Vec2 at{0.23f + c * 0.27f, 0.77f - r * 0.27f};
      // Moving one column adds 2 and one row adds 1 modulo 3, so tiles that share an edge differ
      // in colour: the top row takes indices 0, 2, 1 and the next 1, 0, 2.
      shapes.push_back(Shape::rounded_rectangle(at, {0.23f, 0.23f}, 0.04f, colours[(r + c * 2) % 3]));
    }
  return make_sprite("icon puzzle", std::move(shapes));
}

SpriteRef basket() {
  Color rim{0.95f, 0.42f, 0.1f, 1};
  std::vector<Shape> shapes = {
      Shape::rectangle({0.5f, 0.82f}, {0.62f, 0.3f}, kWhite),
      Shape::rectangle({0.5f, 0.66f}, {0.5f, 0.04f}, rim),
  };
  // Four net cords start at x 0.27, 0.42, 0.57 and 0.72; the left two lean right and the right two
  // lean left by 0.05, so the net narrows downwards.
  for (int i = 0; i < 4; ++i) {
    float x = 0.27f + i * 0.15f;
    shapes.push_back(line({x, 0.65f}, {x + (i < 2 ? 0.05f : -0.05f), 0.45f}, 0.02f, kWhite));
  }
  shapes.push_back(line({0.3f, 0.45f}, {0.7f, 0.45f}, 0.02f, kWhite));
  shapes.push_back(Shape::circle({0.5f, 0.22f}, 0.3f, Color{0.8f, 0.95f, 0.2f, 1}));
  shapes.push_back(Shape::ring({0.5f, 0.22f}, 0.3f, 0.02f, Color{1, 1, 1, 0.8f}));
  return make_sprite("icon basket tennis", std::move(shapes));
}

SpriteRef lightning() {
  return make_sprite("icon reflexes", {
      Shape::polygon({{0.58f, 0.95f}, {0.22f, 0.45f}, {0.46f, 0.45f}, {0.36f, 0.05f}, {0.8f, 0.58f}, {0.54f, 0.58f}},
                     Color{1, 0.85f, 0.1f, 1}),
      Shape::arrow({0.2f, 0.8f}, {0.26f, 0.16f}, 180, kWhite),
      Shape::arrow({0.82f, 0.2f}, {0.26f, 0.16f}, 0, kWhite),
  });
}

SpriteRef jump_golf() {
  Color green{0.3f, 0.75f, 0.3f, 1};
  return make_sprite("icon jump golf", {
      Shape::polygon({{0.02f, 0.05f}, {0.98f, 0.05f}, {0.98f, 0.3f}, {0.02f, 0.18f}}, green),
      oval({0.75f, 0.22f}, {0.2f, 0.07f}, kInk),
      line({0.75f, 0.3f}, {0.75f, 0.9f}, 0.03f, kWhite),
      Shape::triangle({0.84f, 0.8f}, {0.2f, 0.16f}, Color{0.95f, 0.2f, 0.2f, 1}),
      Shape::circle({0.25f, 0.62f}, 0.14f, kWhite),
      line({0.3f, 0.72f}, {0.55f, 0.82f}, 0.015f, Color{1, 1, 1, 0.6f}),
  });
}

SpriteRef one_shot_golf() {
  Color green{0.25f, 0.7f, 0.35f, 1};
  return make_sprite("icon one-shot golf", {
      Shape::circle({0.5f, 0.3f}, 0.9f, green),
      Shape::circle({0.62f, 0.28f}, 0.16f, kInk),
      line({0.62f, 0.3f}, {0.62f, 0.92f}, 0.03f, kWhite),
      Shape::triangle({0.72f, 0.82f}, {0.2f, 0.16f}, Color{1, 0.85f, 0.15f, 1}),
      Shape::circle({0.24f, 0.3f}, 0.12f, kWhite),
  });
}

}  // namespace

SpriteRef rounded_panel(Color color, float corner) {
  return make_sprite("panel", {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, corner, color)});
}

SpriteRef pause_icon() {
  return make_sprite("pause", {
      Shape::circle({0.5f, 0.5f}, 1, Color{0, 0, 0, 0.45f}),
      Shape::rounded_rectangle({0.38f, 0.5f}, {0.12f, 0.44f}, 0.03f, kWhite),
      Shape::rounded_rectangle({0.62f, 0.5f}, {0.12f, 0.44f}, 0.03f, kWhite),
  });
}

SpriteRef gear_icon() {
  Color metal{0.85f, 0.88f, 0.95f, 1};
  std::vector<Shape> shapes;
  // Each bar runs through the centre and shows as two opposite teeth, so eight bars at steps of
  // 22.5 degrees make sixteen. The disc added next fills the gaps between them near the centre.
  for (int i = 0; i < 8; ++i) {
    Shape tooth = Shape::rectangle({0.5f, 0.5f}, {0.96f, 0.16f}, metal);
    tooth.rotation = i * 22.5f;
    shapes.push_back(tooth);
  }
  shapes.push_back(Shape::circle({0.5f, 0.5f}, 0.74f, metal));
  shapes.push_back(Shape::circle({0.5f, 0.5f}, 0.3f, kInk));
  return make_sprite("gear", std::move(shapes));
}

SpriteRef globe_icon() {
  Color sea{0.3f, 0.65f, 0.95f, 1};
  return make_sprite("globe", {
      Shape::circle({0.5f, 0.5f}, 0.92f, sea),
      Shape::ring({0.5f, 0.5f}, 0.92f, 0.05f, kWhite),
      Shape::rectangle({0.5f, 0.5f}, {0.9f, 0.05f}, kWhite),
      Shape::rectangle({0.5f, 0.5f}, {0.05f, 0.9f}, kWhite),
      oval_ring({0.5f, 0.5f}, {0.46f, 0.9f}, 0.05f, kWhite),
  });
}

// The smaller white star on the dark one leaves a dark outline.
SpriteRef star_icon() {
  return make_sprite("star", {Shape::star({0.5f, 0.5f}, 1, 5, 0.45f, kInk), Shape::star({0.5f, 0.5f}, 0.84f, 5, 0.45f, kWhite)});
}

SpriteRef lock_icon() {
  Color gold{1, 0.8f, 0.2f, 1};
  return make_sprite("lock", {
      Shape::circle({0.5f, 0.5f}, 1, Color{0, 0, 0, 0.55f}),
      Shape::ring({0.5f, 0.6f}, 0.4f, 0.08f, gold),
      Shape::rounded_rectangle({0.5f, 0.38f}, {0.52f, 0.36f}, 0.06f, gold),
      Shape::circle({0.5f, 0.4f}, 0.1f, kInk),
  });
}

SpriteRef close_icon() {
  return make_sprite("close", {
      Shape::circle({0.5f, 0.5f}, 1, Color{0.85f, 0.25f, 0.25f, 1}),
      line({0.3f, 0.3f}, {0.7f, 0.7f}, 0.12f, kWhite),
      line({0.3f, 0.7f}, {0.7f, 0.3f}, 0.12f, kWhite),
  });
}

// The shade lies 0.05 below the white disc, so only a sliver shows under it.
SpriteRef knob() {
  return make_sprite("knob", {Shape::circle({0.5f, 0.45f}, 0.9f, kShade), Shape::circle({0.5f, 0.5f}, 0.9f, kWhite)});
}

SpriteRef game_icon(std::string_view button_name) {
  // Holds functions rather than sprites, so a lookup draws only the icon asked for. Names must
  // match exactly.
  static const std::pair<std::string_view, SpriteRef (*)()> icons[] = {
      {"button1", baseball},  {"button2", kart},       {"button3", racket},
      {"button4", cards},     {"button5", grid},       {"button6", basket},
      {"button7", lightning}, {"button8", jump_golf},  {"button9", one_shot_golf},
  };
  for (auto& [name, draw] : icons)
    if (name == button_name) return draw();
  return nullptr;
}

}  // namespace shell::art
