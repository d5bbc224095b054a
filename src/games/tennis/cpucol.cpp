/*
 * Latches attack when an object named "Sphere" enters; nothing here clears it, and start leaves
 * the collider off until colON is called.
 */
#include "games/tennis/cpucol.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"

namespace games::tennis {

using namespace platform;

void CPUCOL::start() {
  col = object().get_component<Collider>();
  colOFF();
}

void CPUCOL::on_trigger_enter(Collider& other) {
  if (other.object().name() == "Sphere") attack = true;
}

void CPUCOL::colON() {
  if (col) col->set_enabled(true);
}

void CPUCOL::colOFF() {
  if (col) col->set_enabled(false);
}

}  // namespace games::tennis
