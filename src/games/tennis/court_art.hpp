#pragma once
// Court tennis drawn in code: the court's lines, the net's mesh and posts,
// the stands around, a player's racket and the ball's shadow. Colliders are
// the scene builder's; this file only draws.

#include "platform/core/math.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class Object;
}

namespace games::tennis::court::art {

struct CourtLines {
  float ground;     // the court's surface height
  float net_x;      // where the net stands
  float length;     // from the net to a baseline
  float half_width;
};
// Baselines, sidelines, service lines and the centre line, flat on the surface.
void lines(platform::Object& root, const CourtLines& c);
// The net's band and posts across the court (drawing only).
void net(platform::Object& root, const CourtLines& c, float height);
// Benches and a low wall around the floor.
void surroundings(platform::Object& root, platform::Vec3 floor_centre, platform::Vec2 floor_size);
// A racket held at the player's side, in the player's own units.
void racket(platform::Object& player, platform::Vec3 at, platform::Color frame);
// A soft dark disc.
platform::SpriteRef shadow();

}  // namespace games::tennis::court::art
