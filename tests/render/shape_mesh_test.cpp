// Rounded corners stay circular on a stretched box: the radius is a share of the
// box's shorter side, the same along both axes where the shape is drawn.
#include "platform/render/shape_mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

struct Case {
  const char* what;
  Vec2 box;        // as drawn
  Vec2 size;       // of the rounded rectangle, in the unit box
  float rotation;  // degrees
  float radius;    // the shape's corner_radius
  float drawn;     // the radius expected where it is drawn
};

TEST(RoundedCorners, AreCircularArcsOfOneRadiusWhereDrawn) {
  const Case cases[] = {
      {"square box: the unit-box radius", {300, 300}, {1, 1}, 0, 0.2f, 60},
      {"wide button", {1010, 150}, {1, 1}, 0, 0.12f, 18},
      {"tall panel", {200, 800}, {1, 1}, 0, 0.25f, 50},
      {"pill: half the shorter side", {100, 40}, {1, 1}, 0, 0.5f, 20},
      {"too large a radius stops at the pill", {400, 100}, {1, 1}, 0, 0.9f, 50},
      {"turned a quarter on a wide box", {400, 100}, {0.2f, 0.8f}, 90, 0.1f, 10},
  };
  for (const Case& c : cases) {
    Shape s = Shape::rounded_rectangle({0.5f, 0.5f}, c.size, c.radius, {1, 1, 1, 1});
    s.rotation = c.rotation;
    // The drawn rectangle's corner on the lower left, and the centre of its arc.
    float a = c.rotation * kDeg2Rad;
    Vec2 half{c.size.x / 2 * c.box.x, c.size.y / 2 * c.box.y};
    if (std::fabs(std::sin(a)) > 0.5f) half = {c.size.y / 2 * c.box.x, c.size.x / 2 * c.box.y};
    Vec2 corner{c.box.x / 2 - half.x, c.box.y / 2 - half.y};
    Vec2 arc_centre = corner + Vec2{c.drawn, c.drawn};
    int on_arc = 0;
    for (const ShapeVertex& v : tessellate(s, c.box)) {
      Vec2 p{v.position.x * c.box.x, v.position.y * c.box.y};
      EXPECT_GE(p.x, corner.x - 0.01f) << c.what;
      EXPECT_GE(p.y, corner.y - 0.01f) << c.what;
      if (p.x > arc_centre.x + 0.01f || p.y > arc_centre.y + 0.01f) continue;
      EXPECT_NEAR((p - arc_centre).length(), c.drawn, 0.01f * c.drawn) << c.what << " at " << p.x << "," << p.y;
      ++on_arc;
    }
    EXPECT_GE(on_arc, 8) << c.what;
  }
}

}  // namespace
}  // namespace platform
