/*
 * Looks the tagged object up once at start and copies its x and z each frame; without one the
 * camera stays put.
 */
#include "games/figures/rpgcamera.hpp"

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"

namespace games::figures {

using namespace platform;

void RPGCAMERA::start() {
  if (Object* player = scene().find_with_tag("Player")) RPGPLAYER = &player->transform();
}

void RPGCAMERA::update() {
  if (!RPGPLAYER) return;
  const Vec3 at = RPGPLAYER->position();
  transform().set_position({at.x, transform().position().y, at.z});
}

}  // namespace games::figures
