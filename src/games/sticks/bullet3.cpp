/*
 * Both callbacks switch off just the renderer; the object itself is not destroyed here.
 */
#include "games/sticks/bullet3.hpp"

#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace games::sticks {

// Repeated calls change nothing, and an object without a renderer is passed over.
void bullet3::picture_off() {
  if (auto* picture = object().get_component<platform::SpriteRenderer>()) picture->set_enabled(false);
}

void bullet3::on_collision_enter_2d(const platform::Collision2D&) { picture_off(); }

void bullet3::on_became_invisible() { picture_off(); }

}  // namespace games::sticks
