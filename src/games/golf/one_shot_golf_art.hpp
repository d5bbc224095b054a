#pragma once
// One-shot golf drawn in code: the felt, the red walls, the tee mat, the
// cup's lining and flag, the balls' colours and the aim dots. Colliders are
// the scene builder's; this file only draws.

#include "platform/core/math.hpp"
#include "platform/ui/color.hpp"

namespace platform {
class Object;
}

namespace games::golf::one_shot_art {

inline constexpr platform::Color kFelt{0.2f, 0.6f, 0.32f, 1};
inline constexpr platform::Color kWall{0.85f, 0.2f, 0.2f, 1};
inline constexpr platform::Color kWater{0.15f, 0.4f, 0.75f, 1};
inline constexpr platform::Color kTee{0.95f, 0.95f, 0.9f, 1};
inline constexpr platform::Color kBackdrop{0.09f, 0.16f, 0.28f, 1};
inline constexpr platform::Color kPlayer1{0.98f, 0.55f, 0.2f, 1};
inline constexpr platform::Color kPlayer2{0.3f, 0.75f, 0.98f, 1};
inline constexpr platform::Color kGold{1, 0.86f, 0.3f, 1};

// A box's look on its object (centred, size in the object's units).
void block(platform::Object& o, platform::Vec3 size, platform::Color color);
// The cup's dark lining down to its floor and a flag at its far edge; at is
// the hole's centre on the surface.
void cup(platform::Object& course, platform::Vec3 at, float size, float depth);
// The water of a hazard, a box whose top is at, its centre.
void water(platform::Object& frame, platform::Vec3 at, platform::Vec2 size);
// An aim dot of a player's colour on its parent, hidden until a pull shows it.
platform::Object& aim_dot(platform::Object& parent, platform::Color color);

}  // namespace games::golf::one_shot_art
