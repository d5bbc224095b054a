#pragma once
// The top-down race drawn in code: the ground, the road and its infield, the
// tyre walls, the sand of the slow zones, the start line, the cars seen from
// above and the players' stick dials. Pictures fill their unit box; the
// scene scales them. Colliders are the builder's; this file only draws.

#include "platform/core/math.hpp"
#include "platform/ui/sprite.hpp"

namespace games::racing::top_down_art {

namespace palette {
inline constexpr platform::Color kCar1{0.2f, 0.5f, 0.95f};
inline constexpr platform::Color kCar2{0.95f, 0.45f, 0.15f};
inline constexpr platform::Color kGrass{0.29f, 0.56f, 0.25f};
}  // namespace palette

// The ground of the given size (grass in wide stripes of two greens) with the
// road on it (its surface with a thin white edge) and the infield in the road
// (grass inside red and white kerbs), centred on one another. One picture, so
// that what the road and the infield hide of what lies under them is not drawn.
platform::SpriteRef track(platform::Vec2 ground, platform::Vec2 road, platform::Vec2 infield);
// A tyre wall of the given size in world units, in red and white blocks along its length.
platform::SpriteRef tyre_wall(platform::Vec2 size);
// A patch of sand of the given size in world units, with pebbles and a dark rim.
platform::SpriteRef sand(platform::Vec2 size);
// A chequered band across the road, two squares wide and `rows` long.
platform::SpriteRef start_line(int rows);
// A car seen from above, its nose toward +y, in the middle of a square box.
platform::SpriteRef car(platform::Color paint);
// A stick's dial, whose arrow points along -x (the push once the stick turns toward the finger).
platform::SpriteRef stick_dial(platform::Color color);

}  // namespace games::racing::top_down_art
