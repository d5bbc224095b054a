#pragma once
// The kart race drawn in code: the karts' bodies, the road pieces, and the
// pictures of the steering wheel, its purple button, the start lights and
// the start marker. Colliders are the builders'; this file only draws.

#include "platform/core/math.hpp"
#include "platform/ui/color.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class Object;
}

namespace games::racing::art {

// Body, cockpit, driver and spoiler of a kart facing its local -z, over its collider.
void kart(platform::Object& kart, platform::Color paint);
// A wheel's tyre on the wheel's object, its axle along x.
void tyre(platform::Object& wheel, platform::Vec3 size);
// A flat piece of road on the ground, turned by yaw about y.
void road_strip(platform::Object& parent, platform::Vec3 centre, platform::Vec2 size, float yaw,
                platform::Color color, float lift = 0);
// A round piece of road that joins two strips.
void road_disc(platform::Object& parent, platform::Vec3 centre, float radius, platform::Color color, float lift = 0);
// The checkered start and finish line across a road of width, turned by yaw.
void chequered_line(platform::Object& parent, platform::Vec3 centre, float width, float yaw);

platform::SpriteRef steering_wheel();
platform::SpriteRef wheel_button();
platform::SpriteRef start_lights();
platform::SpriteRef start_arrow();

}  // namespace games::racing::art
