/*
 * Trigger callbacks write the body's drag while an endless routine reads its velocity to set the
 * engine's pitch. The components are fetched before the routine starts, because it uses them at
 * once.
 */
#include "games/racing/car3d_col.hpp"

#include "games/racing/race_names.hpp"
#include "games/racing/rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::racing {

using namespace platform;

void car3Dcol::start() {
  aud = object().get_component<AudioSource>();
  rid = object().get_component<Rigidbody>();
  start_routine("corutinUpdate", corutinUpdate());
}

bool car3Dcol::computer_kart() const { return CPUON && object().name() == kKart1; }

Routine car3Dcol::corutinUpdate() {
  if (aud) aud->play();
  for (;;) {
    if (aud && rid) {
      // A finished sound is restarted, except while TIMESTOP is set.
      if (!aud->is_playing() && !shell::variable::TIMESTOP) aud->play();
      aud->pitch = engine_pitch(rid->velocity());
    }
    // At least a frame apart, whatever the scene set.
    if (T > 0) co_await wait_real_seconds(T);
    else co_await wait_frames(1);
  }
}

// Repeats while inside, so a change of cornorCol takes effect without re-entering.
void car3Dcol::on_trigger_stay(Collider&) {
  if (rid) rid->set_drag(kart_drag_inside(cornorCol, computer_kart()));
}

// If the kart is still inside another trigger, that one's next stay call replaces this drag.
void car3Dcol::on_trigger_exit(Collider&) {
  if (rid) rid->set_drag(kart_drag_after_leaving(computer_kart()));
}

}  // namespace games::racing
