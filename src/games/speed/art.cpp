#include "games/speed/art.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace games::speed {

using namespace platform;

namespace {

constexpr float kPi = 3.14159265f;

// Draws in the pixels of a box and hands out shapes in its unit box, so that
// round things stay round on a box that is not square.
class Pen {
 public:
  explicit Pen(Vec2 box) : box_(box) {}

  void polygon(std::vector<Vec2> points, Color color) {
    for (Vec2& p : points) p = {p.x / box_.x, p.y / box_.y};
    shapes_.push_back(Shape::polygon(std::move(points), color));
  }
  // As many sides as keep the outline within a fifth of a pixel of the curve on a
  // card drawn half as large again as its art: a stroke's round end needs ten, not 64.
  void ellipse(Vec2 center, Vec2 size, Color color) {
    float radius = 0.75f * std::fmax(size.x, size.y);
    int sides = radius <= 0.2f ? 8 : static_cast<int>(std::ceil(kPi / std::acos(1 - 0.2f / radius)));
    sides = std::clamp(sides, 8, 64);
    std::vector<Vec2> points;
    for (int i = 0; i < sides; ++i) {
      float a = 2 * kPi * i / sides;
      points.push_back(center + Vec2{size.x / 2 * std::cos(a), size.y / 2 * std::sin(a)});
    }
    polygon(std::move(points), color);
  }
  void circle(Vec2 center, float diameter, Color color) { ellipse(center, {diameter, diameter}, color); }
  void rounded_rect(Vec2 center, Vec2 size, float radius, Color color) {
    Vec2 half = size * 0.5f;
    float r = std::fmin(radius, std::fmin(half.x, half.y));
    const Vec2 corners[4] = {{half.x - r, half.y - r}, {-half.x + r, half.y - r}, {-half.x + r, -half.y + r},
                             {half.x - r, -half.y + r}};
    std::vector<Vec2> points;
    for (int c = 0; c < 4; ++c)
      for (int i = 0; i <= 6; ++i) {
        float a = kPi / 2 * (c + i / 6.0f);
        points.push_back(center + corners[c] + Vec2{r * std::cos(a), r * std::sin(a)});
      }
    polygon(std::move(points), color);
  }
  // A line of the given width with round ends.
  void stroke(Vec2 a, Vec2 b, float width, Color color) {
    Vec2 d = (b - a).normalized();
    Vec2 n = Vec2{-d.y, d.x} * (width / 2);
    polygon({a - n, b - n, b + n, a + n}, color);
    circle(a, width, color);
    circle(b, width, color);
  }

  size_t count() const { return shapes_.size(); }
  // Copies the shapes from `first` on, turned by 180 degrees about the box's centre.
  void add_turned_copy(size_t first) {
    size_t end = shapes_.size();
    for (size_t i = first; i < end; ++i) {
      Shape turned = shapes_[i];
      turned.center = Vec2{1, 1} - turned.center;
      for (Vec2& v : turned.vertices) v = Vec2{1, 1} - v;
      shapes_.push_back(std::move(turned));
    }
  }

  SpriteRef sprite(std::string name) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->shapes = std::move(shapes_);
    return s;
  }

 private:
  Vec2 box_;
  std::vector<Shape> shapes_;
};

// Glyph strokes in a unit box (y up), for the rank marks.
using Strokes = std::vector<std::pair<Vec2, Vec2>>;

Strokes digit_strokes(int d) {
  const Vec2 tl{0, 1}, tr{1, 1}, ml{0, 0.5f}, mr{1, 0.5f}, bl{0, 0}, br{1, 0};
  switch (d) {
    case 0: return {{tl, tr}, {tr, br}, {br, bl}, {bl, tl}};
    case 1: return {{{0.55f, 1}, {0.55f, 0}}, {{0.2f, 0.78f}, {0.55f, 1}}};
    case 2: return {{tl, tr}, {tr, mr}, {mr, ml}, {ml, bl}, {bl, br}};
    case 3: return {{tl, tr}, {tr, br}, {br, bl}, {{0.3f, 0.5f}, mr}};
    case 4: return {{tl, ml}, {ml, mr}, {tr, br}};
    case 5: return {{tr, tl}, {tl, ml}, {ml, mr}, {mr, br}, {br, bl}};
    case 6: return {{tr, tl}, {tl, bl}, {bl, br}, {br, mr}, {mr, ml}};
    case 7: return {{tl, tr}, {tr, {0.35f, 0}}};
    case 8: return {{tl, tr}, {tr, br}, {br, bl}, {bl, tl}, {ml, mr}};
    default: return {{mr, ml}, {ml, tl}, {tl, tr}, {tr, br}, {br, bl}};
  }
}

Strokes oval(Vec2 center, Vec2 half) {
  Strokes out;
  for (int i = 0; i < 16; ++i) {
    float a = 2 * kPi * i / 16, b = 2 * kPi * (i + 1) / 16;
    out.push_back({center + Vec2{half.x * std::cos(a), half.y * std::sin(a)},
                   center + Vec2{half.x * std::cos(b), half.y * std::sin(b)}});
  }
  return out;
}

Strokes letter_strokes(int rank) {
  switch (rank) {
    case 1: return {{{0, 0}, {0.5f, 1}}, {{0.5f, 1}, {1, 0}}, {{0.22f, 0.38f}, {0.78f, 0.38f}}};
    case 11:
      return {{{0.35f, 1}, {1, 1}}, {{0.78f, 1}, {0.78f, 0.3f}}, {{0.78f, 0.3f}, {0.68f, 0.08f}},
              {{0.68f, 0.08f}, {0.45f, 0}}, {{0.45f, 0}, {0.22f, 0.06f}}, {{0.22f, 0.06f}, {0.06f, 0.26f}}};
    case 12: {
      Strokes s = oval({0.5f, 0.52f}, {0.5f, 0.48f});
      s.push_back({{0.6f, 0.25f}, {1.0f, -0.05f}});
      return s;
    }
    default: return {{{0, 0}, {0, 1}}, {{0, 0.38f}, {0.95f, 1}}, {{0.3f, 0.6f}, {1, 0}}};
  }
}

// The rank's mark ("A", "2" .. "10", "J", "Q", "K") in the box from `origin` of `size`.
void rank_mark(Pen& pen, int rank, Vec2 origin, Vec2 size, float width, Color color) {
  std::vector<std::pair<Strokes, float>> glyphs;  // strokes and the share of the width
  if (rank == 10) {
    glyphs = {{digit_strokes(1), 0.32f}, {digit_strokes(0), 0.68f}};
  } else if (rank >= 2 && rank <= 9) {
    glyphs = {{digit_strokes(rank), 1}};
  } else {
    glyphs = {{letter_strokes(rank), 1}};
  }
  float x = origin.x;
  for (auto& [strokes, share] : glyphs) {
    float w = size.x * share - (glyphs.size() > 1 ? width : 0);
    for (auto& [a, b] : strokes)
      pen.stroke({x + a.x * w, origin.y + a.y * size.y}, {x + b.x * w, origin.y + b.y * size.y}, width, color);
    x += size.x * share + (glyphs.size() > 1 ? width : 0);
  }
}

enum class Suit { spade, heart, diamond, club };

void suit_mark(Pen& pen, Suit suit, Vec2 c, float s, Color color) {
  switch (suit) {
    case Suit::heart:
      pen.circle(c + Vec2{-0.24f * s, 0.14f * s}, 0.54f * s, color);
      pen.circle(c + Vec2{0.24f * s, 0.14f * s}, 0.54f * s, color);
      pen.polygon({c + Vec2{-0.49f * s, 0.06f * s}, c + Vec2{0, -0.5f * s}, c + Vec2{0.49f * s, 0.06f * s}}, color);
      break;
    case Suit::diamond:
      pen.polygon({c + Vec2{0, 0.52f * s}, c + Vec2{-0.38f * s, 0}, c + Vec2{0, -0.52f * s}, c + Vec2{0.38f * s, 0}},
                  color);
      break;
    case Suit::spade:
      pen.circle(c + Vec2{-0.24f * s, -0.08f * s}, 0.52f * s, color);
      pen.circle(c + Vec2{0.24f * s, -0.08f * s}, 0.52f * s, color);
      pen.polygon({c + Vec2{-0.49f * s, -0.02f * s}, c + Vec2{0.49f * s, -0.02f * s}, c + Vec2{0, 0.52f * s}}, color);
      pen.polygon({c + Vec2{0, -0.1f * s}, c + Vec2{0.16f * s, -0.52f * s}, c + Vec2{-0.16f * s, -0.52f * s}}, color);
      break;
    case Suit::club:
      pen.circle(c + Vec2{0, 0.22f * s}, 0.44f * s, color);
      pen.circle(c + Vec2{-0.25f * s, -0.1f * s}, 0.44f * s, color);
      pen.circle(c + Vec2{0.25f * s, -0.1f * s}, 0.44f * s, color);
      pen.polygon({c + Vec2{0, 0}, c + Vec2{0.16f * s, -0.52f * s}, c + Vec2{-0.16f * s, -0.52f * s}}, color);
      break;
  }
}

// The decks carry no suits into play, so each rank wears one mark of its own.
Suit suit_of(int rank) { return static_cast<Suit>(rank % 4); }

Color ink_of(Suit suit) {
  return suit == Suit::heart || suit == Suit::diamond ? Color{0.80f, 0.12f, 0.16f} : Color{0.12f, 0.13f, 0.18f};
}

// The card's corner indices: the rank over a small suit mark at the top left,
// and the same turned about the card's centre at the bottom right.
void corner_indices(Pen& pen, int rank) {
  const Suit suit = suit_of(rank);
  const Color ink = ink_of(suit);
  const Vec2 glyph{rank == 10 ? 30.0f : 20.0f, 28};
  const Vec2 origin{12, kCardSize.y - 14 - glyph.y};
  size_t first = pen.count();
  rank_mark(pen, rank, origin, glyph, 4.5f, ink);
  suit_mark(pen, suit, {origin.x + glyph.x / 2, origin.y - 16}, 20, ink);
  pen.add_turned_copy(first);
}

}  // namespace

SpriteRef blank_card() {
  Pen pen(kCardSize);
  const Vec2 c = kCardSize * 0.5f;
  pen.rounded_rect(c, kCardSize, 14, Color{1, 1, 1, 0.30f});
  pen.rounded_rect(c, kCardSize - Vec2{8, 8}, 11, Color{0.05f, 0.28f, 0.16f, 0.85f});
  pen.rounded_rect(c, kCardSize - Vec2{30, 30}, 8, Color{1, 1, 1, 0.08f});
  return pen.sprite("0Sprite");
}

SpriteRef card_face(int rank) {
  Pen pen(kCardSize);
  const Vec2 c = kCardSize * 0.5f;
  const Suit suit = suit_of(rank);
  const Color ink = ink_of(suit);
  pen.rounded_rect(c + Vec2{0, -2}, kCardSize, 14, Color{0, 0, 0, 0.25f});  // shadow
  pen.rounded_rect(c, kCardSize, 14, Color{0.70f, 0.72f, 0.76f});
  pen.rounded_rect(c, kCardSize - Vec2{5, 5}, 12, Color{0.99f, 0.98f, 0.95f});
  corner_indices(pen, rank);
  // Centre: the rank large, with the suit mark under it.
  const Vec2 big{rank == 10 ? 74.0f : 44.0f, 64};
  rank_mark(pen, rank, {c.x - big.x / 2, c.y - 10}, big, 10, ink);
  suit_mark(pen, suit, {c.x, c.y - 44}, 44, ink);
  return pen.sprite(std::to_string(rank) + "Sprite");
}

std::array<SpriteRef, 14> card_sprites() {
  std::array<SpriteRef, 14> out;
  out[0] = blank_card();
  for (int rank = 1; rank <= 13; ++rank) out[rank] = card_face(rank);
  return out;
}

SpriteRef table_felt() {
  const Vec2 box{1080, 1920};
  Pen pen(box);
  const Vec2 c = box * 0.5f;
  const Color felt{0.06f, 0.36f, 0.21f}, glow{0.09f, 0.44f, 0.26f}, line{0.85f, 0.74f, 0.42f, 0.55f};
  pen.polygon({{0, 0}, {box.x, 0}, {box.x, box.y}, {0, box.y}}, felt);
  pen.ellipse(c, {1000, 1500}, glow);
  // The players' halves, and a frame where the centre piles lie.
  pen.stroke({60, c.y}, {300, c.y}, 4, line);
  pen.stroke({box.x - 300, c.y}, {box.x - 60, c.y}, 4, line);
  for (float x : {c.x - 225, c.x + 225}) {
    pen.rounded_rect({x, c.y}, kCardSize + Vec2{24, 24}, 20, line);
    pen.rounded_rect({x, c.y}, kCardSize + Vec2{16, 16}, 16, glow);
  }
  return pen.sprite("felt");
}

SpriteRef finger() {
  Pen pen(kFingerSize);
  const Color rim{0.55f, 0.36f, 0.26f}, skin{1.0f, 0.84f, 0.70f}, nail{1.0f, 0.93f, 0.88f};
  auto hand = [&](float grow, Color color) {
    pen.rounded_rect({60, 146}, Vec2{34, 104} + Vec2{grow, grow}, 17 + grow / 2, color);  // index finger
    pen.rounded_rect({62, 58}, Vec2{92, 96} + Vec2{grow, grow}, 26 + grow / 2, color);    // fist
    for (float x : {38.0f, 62.0f, 86.0f}) pen.circle({x, 100}, 28 + grow, color);        // knuckles
    pen.stroke({22, 66}, {40, 104}, 26 + grow, color);                                   // thumb
  };
  hand(8, rim);
  hand(0, skin);
  pen.rounded_rect({60, 180}, {20, 22}, 8, nail);
  return pen.sprite("finger");
}

}  // namespace games::speed
