/*
 * Builds the look of mini golf from primitive meshes and vector shapes, with no image files. The
 * mesh functions hang their parts on the object they are given, so positions and sizes are in that
 * object's local space. The sprite functions work in a unit box centred on (0.5, 0.5) and leave
 * the size on screen to whoever shows the picture.
 */
#include "games/golf/mini_golf_art.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "shell/scene_kit.hpp"

namespace games::golf::art {

using namespace platform;
using shell::mesh;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk{0.1f, 0.12f, 0.16f, 1};

}  // namespace

void boost_arrows(Object& slope) {
  for (float z : {-0.3f, 0.0f, 0.3f}) {
    // Two bars, mirrored in place and yaw, make one chevron: half a bar spans 0.15 * cos 35° =
    // 0.123 across, so the inner ends just meet from x = ±0.12. At y 0.51 and 0.02 thick, a bar
    // starts exactly on the top face.
    for (float side : {-1.0f, 1.0f}) {
      Object& bar = mesh(slope, "arrow", MeshShape::box, {1, 0.92f, 0.55f, 1}, {side * 0.12f, 0.51f, z},
                         {0.3f, 0.02f, 0.06f}, {0, side * 35.0f, 0});
      bar.get_component<MeshRenderer>()->lit = false;
    }
  }
}

void cup_and_flag(Object& hole, Vec3 at, float size, float depth) {
  // Only the bottom is dark, so a ball in the cup still shows.
  mesh(hole, "lining", MeshShape::cylinder, kInk, at - Vec3{0, depth - 0.05f, 0}, {size, 0.05f, size})
      .get_component<MeshRenderer>()
      ->lit = false;
  // A cylinder mesh is 2 units high before scaling, so scale 14 centred 14 up makes a pole from
  // the rim to 28 above it.
  mesh(hole, "pole", MeshShape::cylinder, {0.9f, 0.9f, 0.9f, 1}, at + Vec3{0, 14, 0}, {0.6f, 14, 0.6f});
  mesh(hole, "flag", MeshShape::box, {0.95f, 0.2f, 0.2f, 1}, at + Vec3{4, 24.5f, 0}, {8, 5, 0.3f});
}

// The tee's own height is ignored; mat and markers rest on floor_top. Markers reach in to 8 from
// the tee, leaving 1 unit beside the mat's edge at 7.
void tee_mat(Object& hole, Vec3 tee, float floor_top) {
  mesh(hole, "teeMat", MeshShape::box, {0.15f, 0.4f, 0.2f, 1}, {tee.x, floor_top + 0.05f, tee.z}, {14, 0.1f, 14});
  for (float side : {-1.0f, 1.0f})
    mesh(hole, "teeMarker", MeshShape::sphere, kWhite, {tee.x + side * 9, floor_top + 1, tee.z}, {2, 2, 2});
}

void ball_look(Object& ball, Color color) {
  ball.add_component<MeshRenderer>(MeshShape::sphere, color);
  // Slightly wider than the sphere (1.02 against 1), or the band would be hidden inside it.
  mesh(ball, "band", MeshShape::cylinder, kWhite, {0, 0, 0}, {1.02f, 0.08f, 1.02f});
}

SpriteRef pad_sprite(Color color) {
  return make_sprite("golf pad", {
                              Shape::circle({0.5f, 0.5f}, 1, Color{1, 1, 1, 0.25f}),
                              Shape::ring({0.5f, 0.5f}, 0.96f, 0.06f, color),
                              Shape::circle({0.5f, 0.5f}, 0.22f, color),
                          });
}

SpriteRef ring_sprite() {
  return make_sprite("golf ready ring", {Shape::ring({0.5f, 0.5f}, 1, 0.05f, Color{1, 1, 1, 0.85f})});
}

SpriteRef slider_track_sprite() {
  return make_sprite("golf slider track", {Shape::rounded_rectangle({0.5f, 0.5f}, {1, 1}, 0.5f, Color{0, 0, 0, 0.35f})});
}

SpriteRef slider_knob_sprite(Color color) {
  return make_sprite("golf slider knob", {
                                      Shape::circle({0.5f, 0.5f}, 1, kWhite),
                                      Shape::circle({0.5f, 0.5f}, 0.6f, color),
                                  });
}

SpriteRef frame_sprite(float border) {
  Color c{1, 1, 1, 0.9f};
  return make_sprite("golf map frame", {
                                    Shape::rectangle({0.5f, border / 2}, {1, border}, c),
                                    Shape::rectangle({0.5f, 1 - border / 2}, {1, border}, c),
                                    Shape::rectangle({border / 2, 0.5f}, {border, 1}, c),
                                    Shape::rectangle({1 - border / 2, 0.5f}, {border, 1}, c),
                                });
}

}  // namespace games::golf::art
