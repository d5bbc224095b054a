#pragma once
// What the three duel scenes share: the world seen from above by one
// orthographic camera, the controls' canvas in screen pixels with its
// sticks laid out for a screen 1280 pixels tall, and the overlay canvas with
// the labels and the pause button.

#include <string>

#include "platform/core/math.hpp"
#include "platform/ui/sprite.hpp"

namespace platform {
class Object;
class Scene;
class SpriteRenderer;
}  // namespace platform

namespace games::sticks {

// Half the view's height in world units; on a 9:16 screen half its width is 0.70.
inline constexpr float kViewHalfHeight = 1.25f;

// The camera "Main Camera", no gravity, and the backdrop of two halves.
void build_world(platform::Scene& scene);
// "Canvas": screen pixels around the centre, scaled by canvas_ini.
platform::Object& build_controls(platform::Scene& scene);
// "Overlay": scales with the screen (1920 pixels tall in its units), drawn
// and hit above the controls, with the pause button and its window.
platform::Object& build_overlay(platform::Scene& scene);

// A stick's knob `name` at `at` (pixels for the 1280-pixel layout) over its
// ring, in the player's colour; the ring's picture may be given.
platform::Object& add_stick(platform::Object& controls, const std::string& name, platform::Vec2 at,
                            platform::Color color, platform::SpriteRef base = nullptr,
                            platform::Vec2 base_size = {120, 120});

platform::Object& world_object(platform::Scene& scene, const std::string& name, platform::Vec3 at);
// A picture `size` units wide and tall, centred on the object: on the object
// itself, which takes that scale (its colliders then come in unit sizes), or
// on a child "picture", leaving the object's own scale alone.
platform::SpriteRenderer& picture_on(platform::Object& object, platform::SpriteRef sprite, platform::Vec2 size);
platform::SpriteRenderer& picture_under(platform::Object& object, platform::SpriteRef sprite, platform::Vec2 size);

}  // namespace games::sticks
