#pragma once
// Jump golf drawn in code: grassy ground pieces over earth, the water far
// below, the cup's lining and flag, the aiming arrow and the ball colours.
// Colliders are the scene builder's; this file only draws.

#include "platform/core/math.hpp"
#include "platform/ui/color.hpp"

namespace platform {
class MeshRenderer;
class Object;
}  // namespace platform

namespace games::golf::jump_art {

inline constexpr platform::Color kSky{0.56f, 0.8f, 0.97f, 1};
inline constexpr platform::Color kPlayer1{0.95f, 0.33f, 0.28f, 1};
inline constexpr platform::Color kPlayer2{0.27f, 0.5f, 0.96f, 1};
inline constexpr platform::Color kGold{1, 0.86f, 0.3f, 1};

// A piece's look on its object (centred, size in world units): grass on top, earth below.
void ground(platform::Object& piece, platform::Vec3 size);
// The practice goal's marker: a ring of posts around the spot.
void goal_marker(platform::Object& root, platform::Vec3 at, float size);
// The cup's dark shaft and a flag at its far edge; at is the hole's centre on the surface.
void cup(platform::Object& root, platform::Vec3 at, float size);
// Water far below the course, so a ball that falls off is seen to go out.
void water(platform::Object& root, platform::Vec3 centre, platform::Vec2 size);
// The arrow over a ball, pointing along its local +z; its one mesh.
platform::MeshRenderer& arrow(platform::Object& parent, platform::Color color);

}  // namespace games::golf::jump_art
