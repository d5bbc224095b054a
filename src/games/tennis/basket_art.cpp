/*
 * Builds the basket-tennis scenery from scaled boxes and cylinders added under the object the
 * caller passes, and the UI pictures from layered shapes. Nothing is kept between calls, so
 * calling a mesh function twice on one object adds its pieces twice. The tower's measures all
 * derive from the shape passed in, while the court and the racket arm use fixed coordinates.
 */
#include "games/tennis/basket_art.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "games/baseball/art.hpp"
#include "platform/core/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "shell/scene_kit.hpp"

namespace games::tennis::basket_art {

using namespace platform;
using shell::mesh;

namespace {
constexpr Color kGround{0.2f, 0.42f, 0.3f, 1};
constexpr Color kCourt{0.2f, 0.45f, 0.78f, 1};
constexpr Color kLine{0.95f, 0.96f, 0.98f, 1};
constexpr Color kBucket{0.95f, 0.62f, 0.15f, 1};
constexpr Color kSkin{0.95f, 0.8f, 0.65f, 1};

// Flat ground is drawn in its own colours, unshaded.
void flat(Object& root, const char* name, Color color, Vec3 at, Vec3 size) {
  mesh(root, name, MeshShape::box, color, at, size).get_component<MeshRenderer>()->lit = false;
}
}  // namespace

void court(Object& root, float floor_y) {
  // The tops are stepped so that no two faces share a height and flicker: ground at floor_y, court
  // at floor_y + 0.1, lines at floor_y + 0.3.
  flat(root, "ground", kGround, {200, floor_y - 1, -225}, {700, 2, 500});
  flat(root, "court", kCourt, {200, floor_y - 0.5f, -225}, {300, 1.2f, 110});
  const float y = floor_y + 0.2f;
  for (float z : {-280.0f, -170.0f}) flat(root, "sideLine", kLine, {200, y, z}, {300, 0.2f, 1.5f});
  for (float x : {50.0f, 350.0f, 200.0f}) flat(root, "baseLine", kLine, {x, y, -225}, {1.5f, 0.2f, 110});
  // The players' baselines.
  for (float x : {88.0f, 312.0f}) flat(root, "playLine", kLine.with_alpha(0.5f), {x, y, -225}, {0.8f, 0.2f, 110});
}

void tower(Object& basket, const TowerShape& t) {
  constexpr Color kPipe{0.7f, 0.72f, 0.78f, 1};
  constexpr float kWall = 2;
  // The pipe runs from -floor_drop up to 1 below the bucket's floor: with floor_drop 40 and bottom
  // 10 it is 49 tall, centred at -15.5. The cylinder mesh is two units tall, so its y scale is
  // half the height.
  float pipe_top = t.bottom - 1;
  float pipe_height = t.floor_drop + pipe_top;
  mesh(basket, "Pipe", MeshShape::cylinder, kPipe, {0, pipe_top - pipe_height / 2, 0},
       {t.pipe_radius * 2, pipe_height / 2, t.pipe_radius * 2});
  // Each opening is 2 thick and centred 1 beyond the radius, so its inner face just touches the
  // pipe.
  for (auto [name, side] : {std::pair{"open1", 1.0f}, {"open2", -1.0f}})
    mesh(basket, name, MeshShape::box, {0.2f, 0.2f, 0.24f, 1}, {side * (t.pipe_radius + 1), 0, 0}, {2, 9, 9});
  Vec2 outer{t.inside.x + kWall, t.inside.y + kWall};
  mesh(basket, "bucketBottom", MeshShape::box, {0.42f, 0.24f, 0.1f, 1}, {0, t.bottom - 1, 0},
       {outer.x * 2, 1, outer.y * 2});
  float height = t.rim - t.bottom;
  float y = t.bottom + height / 2;
  int piece = 0;
  // One side of the trough in pieces of alternating colour, from `from` along `along` for `length`.
  auto side = [&](Vec3 from, Vec3 along, float length, Vec3 thickness) {
    // Rounding to whole pieces and then stretching them leaves no gap at the end: length 50 with
    // wall_piece 8 gives 6 pieces of 8.33. wall_piece must be above zero.
    int n = std::max(1, static_cast<int>(std::lround(length / t.wall_piece)));
    float step = length / static_cast<float>(n);
    // `piece` carries on from one side to the next, so the colours keep alternating through the
    // whole trough.
    for (int i = 0; i < n; ++i, ++piece) {
      Color c = piece % 2 ? kBucket : Color{0.98f, 0.78f, 0.3f, 1};
      Vec3 centre = from + along * (step * (static_cast<float>(i) + 0.5f));
      mesh(basket, "bucketWall", MeshShape::box, c, {centre.x, y, centre.z},
           Vec3{along.x * step, height, along.z * step} + thickness);
    }
  };
  // The long sides run the whole length, over the short sides' ends.
  for (float s : {-1.0f, 1.0f}) {
    // Centring a wall half its thickness beyond `inside` puts its inner face exactly on the inner
    // measure. `inside.y` is a distance along z.
    side({-outer.x, 0, s * (t.inside.y + kWall / 2)}, {1, 0, 0}, outer.x * 2, {0, 0, kWall});
    side({s * (t.inside.x + kWall / 2), 0, -t.inside.y}, {0, 0, 1}, t.inside.y * 2, {kWall, 0, 0});
  }
}

void player(Object& side, Color shirt, float floor_drop, float arm) {
  games::baseball::art::figure(side, shirt, -floor_drop, floor_drop + 8);
  mesh(side, "shoulders", MeshShape::box, shirt, {0, -6, 0}, {6, 4, 16});
  // The arm reaches out beside the body; the racket's head is at its end.
  mesh(side, "arm", MeshShape::box, kSkin, {arm * 7, -6, 0}, {12, 1.6f, 1.6f});
  mesh(side, "handle", MeshShape::box, {0.25f, 0.22f, 0.2f, 1}, {arm * 14, -6, 0}, {5, 1.2f, 1.2f});
  // Arm, handle and racket overlap slightly along x (1 to 13, 11.5 to 16.5, 16 to 28), so they
  // look joined for either sign of `arm`.
  mesh(side, "racket", MeshShape::cylinder, {0.95f, 0.9f, 0.2f, 1}, {arm * 22, -6, 0}, {12, 0.4f, 8});
}

SpriteRef finger() {
  Color skin{1, 0.88f, 0.76f, 1};
  Color edge{0.45f, 0.3f, 0.22f, 1};
  // The edge shape comes first and is slightly larger, so the skin over it leaves a thin outline.
  return make_sprite("finger", {
      Shape::rounded_rectangle({0.5f, 0.58f}, {0.5f, 0.84f}, 0.25f, edge),
      Shape::rounded_rectangle({0.5f, 0.58f}, {0.42f, 0.78f}, 0.21f, skin),
      Shape::rounded_rectangle({0.5f, 0.84f}, {0.26f, 0.16f}, 0.08f, Color{1, 0.97f, 0.95f, 1}),
  });
}

SpriteRef swipe_arrow() { return make_sprite("swipe arrow", {Shape::arrow({0.5f, 0.5f}, {1, 0.6f}, 0, Color{1, 0.9f, 0.3f, 1})}); }

SpriteRef pad_track() {
  return make_sprite("pad track", {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 0.5f}, 0.25f, Color{1, 1, 1, 0.22f}),
                            Shape::rounded_rectangle({0.5f, 0.5f}, {0.96f, 0.08f}, 0.04f, Color{1, 1, 1, 0.4f})});
}

}  // namespace games::tennis::basket_art
