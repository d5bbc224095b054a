/*
 * Sets attack when a "Sphere1" enters and leaves clearing it to others. The collider is switched
 * on or off by variable::VSCOM, once, after a delay.
 */
#include "games/tennis/cpucol_tenis2.hpp"

#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;

void CPUCOLtenis2::start() {
  col = object().get_component<Collider>();
  start_routine("Startwait", Startwait());
}

Routine CPUCOLtenis2::Startwait() {
  // Until this ends, the collider keeps the state it came with.
  co_await wait_seconds(2);
  if (shell::variable::VSCOM)
    colON();
  else
    colOFF();
}

void CPUCOLtenis2::on_trigger_enter(Collider& other) {
  if (other.object().name() == "Sphere1") attack = true;
}

void CPUCOLtenis2::colON() {
  if (col) col->set_enabled(true);
}

void CPUCOLtenis2::colOFF() {
  if (col) col->set_enabled(false);
}

}  // namespace games::tennis
