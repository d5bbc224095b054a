/*
 * Gives the ball a new velocity when it enters the bat's trigger and the pitch and swing sides
 * agree. The trigger then stays off for half a second, so one contact is not counted twice.
 */
#include "games/baseball/bat_col.hpp"

#include "games/baseball/ancestor.hpp"
#include "games/baseball/counters.hpp"
#include "games/baseball/public_hensuu.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::baseball {

using namespace platform;

void batCol::start() {
  if (Object* clock = ancestor(object(), 3)) T = clock->get_component<publicHensuu>();
  Audio = object().get_component<AudioSource>();
  col = object().get_component<Collider>();
}

void batCol::on_trigger_enter(Collider& other) {
  if (other.object().name() != "Sphere" || !col || !T) return;
  Rigidbody* ball = other.attached_rigidbody();
  Object* side = ancestor(object(), 2);
  if (!ball || !side || (side->name() != "play1" && side->name() != "play2")) return;
  Counters& c = counters();
  // The swing went to the other side: the ball passes through.
  if (c[item::pitch_side] != c[item::swing_side]) return;
  col->set_enabled(false);
  if (Audio) Audio->play();
  float angle = object().parent()->transform().euler_angles().y;
  // An empty result leaves the ball on its path, though the sound has played and the trigger is
  // already off.
  if (auto v = batted_velocity(angle, c[item::pitch_type], T->timing, engine().random())) ball->set_velocity(*v);
  // Cleared only after batted_velocity has used it; the other order would make every hit see a
  // timing of zero.
  T->timing = 0;
  start_routine("wait", wait());
}

Routine batCol::wait() {
  co_await wait_seconds(0.5);
  if (col) col->set_enabled(true);
}

}  // namespace games::baseball
