/*
 * Follows the runner each frame and turns trigger overlaps into EarthOFF, which
 * RPGPLAYER::update() reads to choose between ground and air handling.
 */
#include "games/figures/footearth.hpp"

#include "games/figures/rpgplayer.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"

namespace games::figures {

using namespace platform;

namespace {
bool is_ground(const Collider& other) { return other.object().name() == "open2"; }
}  // namespace

void FOOTEARTH::update() {
  if (Player) transform().set_position(Player->position() - Vec3{0, kDrop, 0});
}

void FOOTEARTH::on_trigger_enter(Collider& other) {
  if (!is_ground(other)) return;
  ++grounds_;
  if (script) script->EarthOFF = false;
}

void FOOTEARTH::on_trigger_exit(Collider& other) {
  // The zero test keeps an exit without a counted enter from making the count negative.
  if (!is_ground(other) || grounds_ == 0) return;
  if (--grounds_ == 0 && script) script->EarthOFF = true;
}

}  // namespace games::figures
