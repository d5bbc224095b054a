#pragma once
// Mini golf's look, drawn in code: the course colours, the flag and the cup's
// lining, the tee mat, the balls, and the pictures of the shot pad, its ring
// and the camera sliders, and the mini-map's frame.

#include "platform/core/math.hpp"
#include "platform/ui/color.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class Object;
}

namespace games::golf::art {

inline constexpr platform::Color kFelt{0.23f, 0.62f, 0.3f, 1};
inline constexpr platform::Color kFeltDark{0.18f, 0.52f, 0.26f, 1};
inline constexpr platform::Color kBoost{0.95f, 0.58f, 0.16f, 1};
inline constexpr platform::Color kWall{0.93f, 0.9f, 0.82f, 1};
inline constexpr platform::Color kBumper{0.86f, 0.22f, 0.24f, 1};
inline constexpr platform::Color kWater{0.16f, 0.42f, 0.72f, 1};
inline constexpr platform::Color kSky{0.55f, 0.78f, 0.95f, 1};
inline constexpr platform::Color kPlayer1{0.94f, 0.36f, 0.3f, 1};
inline constexpr platform::Color kPlayer2{0.3f, 0.55f, 0.95f, 1};

// Chevrons on a slope's top face (local y 0.5), pointing along its local z.
void boost_arrows(platform::Object& slope);
// The cup's dark bottom and the flag above it; at is the centre of the cup's
// opening, size its width and depth how far down the bottom lies.
void cup_and_flag(platform::Object& hole, platform::Vec3 at, float size, float depth);
// A mat on the floor under the tee.
void tee_mat(platform::Object& hole, platform::Vec3 tee, float floor_top);
// A ball's look: a sphere of the player's colour with a white band.
void ball_look(platform::Object& ball, platform::Color color);

platform::SpriteRef pad_sprite(platform::Color color);
platform::SpriteRef ring_sprite();
platform::SpriteRef slider_track_sprite();
platform::SpriteRef slider_knob_sprite(platform::Color color);
// An open frame whose bars are `border` of the unit box thick (the mini-map shows through).
platform::SpriteRef frame_sprite(float border);

}  // namespace games::golf::art
