#pragma once
// Basket tennis drawn in code: the court and its surroundings, the basket's
// tower, a player's figure with its racket, and the UI's pictures (finger,
// swipe arrow, pad track). Colliders and triggers are the scene builder's;
// this file only draws.

#include "platform/core/math.hpp"
#include "platform/ui/color.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class Object;
}

namespace games::tennis::basket_art {

// The ground, the court between x 50 and 350 and z -280 and -170 at floor_y, its lines.
void court(platform::Object& root, float floor_y);
// The basket's tower, in the basket's own space (origin at the serve height on the
// pipe's axis): the pipe "Pipe" down to the floor with its openings "open1" (+x) and
// "open2" (-x), the bucket's "bucketBottom" and the "bucketWall" pieces of its four
// sides, a trough longer along x than across. Boxes and cylinders of unit size, scaled,
// so that unit colliders on them fit.
struct TowerShape {
  float floor_drop;  // from the origin down to the floor
  float pipe_radius;
  float bottom;  // the bucket's floor, above the origin
  float rim;     // the bucket's rim, above the origin
  // The bucket's inner half-length along x and half-width along z.
  platform::Vec2 inside;
  float wall_piece;  // about the length of one coloured piece of a side
};
void tower(platform::Object& basket, const TowerShape& shape);
// A player standing at its own origin with its feet floor_drop below; the racket arm
// points along `arm` (local x, +1 or -1).
void player(platform::Object& side, platform::Color shirt, float floor_drop, float arm);

platform::SpriteRef finger();
platform::SpriteRef swipe_arrow();
platform::SpriteRef pad_track();

}  // namespace games::tennis::basket_art
