#pragma once
// The stick duels' pictures, drawn as vector shapes: the sticks' rings and
// knobs, and the world's cannons, bullets, targets, arrows, walls, paddles,
// flippers and ball. World pictures fill their unit box; the scene scales them.

#include "platform/ui/sprite.hpp"

namespace games::sticks::art {

namespace palette {
inline constexpr platform::Color kPlayer1{0.22f, 0.56f, 0.98f};
inline constexpr platform::Color kPlayer2{0.98f, 0.42f, 0.22f};
inline constexpr platform::Color kGold{0.99f, 0.82f, 0.30f};
inline constexpr platform::Color kWall{0.55f, 0.60f, 0.72f};
inline constexpr platform::Color kNight{0.07f, 0.09f, 0.15f};
}  // namespace palette

// A stick's round base and its knob, in the player's colour.
platform::SpriteRef stick_ring(platform::Color color);
platform::SpriteRef stick_knob(platform::Color color);
// The flipper stick's base: a sideways track.
platform::SpriteRef flipper_track(platform::Color color);

// A cannon pointing along +x from the centre of its box (its turret).
platform::SpriteRef cannon(platform::Color color);
platform::SpriteRef bullet(platform::Color color);
// Rings of red and white around a gold centre.
platform::SpriteRef bullseye();
// An arrow pointing along +x.
platform::SpriteRef sling_arrow(platform::Color color);
// A rounded bar filling its box, for short bars.
platform::SpriteRef bar(platform::Color color);
// A long wall filling its box, with a light edge down its middle.
platform::SpriteRef wall(platform::Color color);
platform::SpriteRef ball();
// Two halves in the players' colours with a dashed line between them.
platform::SpriteRef halves();

}  // namespace games::sticks::art
