// Layered sprite art drawn without its hidden parts: at every point the shape
// on top is the same as when every shape is drawn whole.
#include <gtest/gtest.h>

#include <optional>

#include "platform/render/shape_mesh.hpp"

namespace platform {
namespace {

float cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool covers(const std::vector<ShapeVertex>& triangles, Vec2 p) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    Vec2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

// The last shape drawn over p.
std::optional<size_t> on_top(const std::vector<std::vector<ShapeVertex>>& shapes, Vec2 p) {
  std::optional<size_t> top;
  for (size_t i = 0; i < shapes.size(); ++i)
    if (covers(shapes[i], p)) top = i;
  return top;
}

float area(const std::vector<ShapeVertex>& t) {
  float sum = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3) sum += std::abs(cross(t[i].position, t[i + 1].position, t[i + 2].position)) / 2;
  return sum;
}

TEST(VisibleShapes, LookTheSameAndLeaveOutWhatIsHidden) {
  const Color solid{0.2f, 0.6f, 0.2f}, glass{1, 1, 1, 0.5f};
  Shape turned = Shape::rectangle({0.8f, 0.8f}, {0.3f, 0.3f}, solid);
  turned.rotation = 30;
  const std::vector<Shape> art{
      Shape::rectangle({0.5f, 0.5f}, {1, 1}, solid),                 // 0 base: cut by 1, 2 and 5
      Shape::rectangle({0.25f, 0.5f}, {0.1f, 1}, solid.darker(0.9f)),  // 1 a stripe, full height
      Shape::rectangle({0.5f, 0.5f}, {0.4f, 0.4f}, solid.darker(0.8f)),  // 2 a block in the middle
      Shape::circle({0.5f, 0.5f}, 0.2f, Color::white()),             // 3 inside 5: left out
      Shape::rectangle({0.75f, 0.25f}, {0.2f, 0.2f}, glass),         // 4 see-through: cuts nothing
      Shape::rectangle({0.5f, 0.5f}, {0.3f, 0.3f}, solid),           // 5 covers 3 and part of 2
      turned,                                                        // 6 turned: cuts nothing
      Shape::circle({0.8f, 0.8f}, 0.1f, Color::white()),             // 7 on top of everything
  };
  std::vector<std::vector<ShapeVertex>> whole;
  for (const Shape& s : art) whole.push_back(tessellate(s));
  std::vector<std::vector<ShapeVertex>> visible = tessellate_visible(art);
  ASSERT_EQ(visible.size(), art.size());
  // Sample points off the edges, where the covering shape is unambiguous.
  for (int x = 0; x < 97; ++x)
    for (int y = 0; y < 97; ++y) {
      Vec2 p{(x + 0.37f) / 97, (y + 0.61f) / 97};
      EXPECT_EQ(on_top(whole, p), on_top(visible, p)) << p.x << "," << p.y;
    }
  EXPECT_NEAR(area(visible[0]), 1 - 0.1f - 0.4f * 0.4f, 1e-4f);
  EXPECT_NEAR(area(visible[2]), 0.4f * 0.4f - 0.3f * 0.3f, 1e-4f);
  EXPECT_TRUE(visible[3].empty());
  for (size_t kept : {1, 4, 5, 6, 7}) EXPECT_EQ(visible[kept].size(), whole[kept].size()) << kept;
}

TEST(VisibleShapes, ATurnedShapeIsNeverCut) {
  Shape base = Shape::rectangle({0.5f, 0.5f}, {1, 1}, Color::white());
  base.rotation = 90;
  std::vector<std::vector<ShapeVertex>> visible =
      tessellate_visible({base, Shape::rectangle({0.5f, 0.5f}, {0.5f, 0.5f}, Color::black())});
  EXPECT_EQ(visible[0].size(), tessellate(base).size());
}

}  // namespace
}  // namespace platform
