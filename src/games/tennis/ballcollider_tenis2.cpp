/*
 * Plays the source on touching three named parts, and hands a ball that enters the "OUT" trigger
 * to the BallInitialize on the same object. Start_Corutin() enables the source half a second after
 * start().
 */
#include "games/tennis/ballcollider_tenis2.hpp"

#include "games/tennis/ball_initialize.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::tennis {

using namespace platform;

void ballcolliderTenis2::start() {
  rid = object().get_component<Rigidbody>();
  Audio = object().get_component<AudioSource>();
  start_routine("Start_Corutin", Start_Corutin());
}

Routine ballcolliderTenis2::Start_Corutin() {
  co_await wait_seconds(0.5);
  if (Audio) Audio->set_enabled(true);
}

Routine ballcolliderTenis2::BallTachWait() {
  co_await wait_frames(3);
  balltachwait = true;
}

void ballcolliderTenis2::on_trigger_enter(Collider& other) {
  if (other.object().name() != "OUT") return;
  // Looked up at the moment of use; a ball without this component just flies on.
  if (auto* park = object().get_component<BallInitialize>()) park->Initialize();
}

void ballcolliderTenis2::on_collision_enter(const Collision& collision) {
  const std::string& name = collision.object->name();
  if ((name == "open1" || name == "open2" || name == "Pipe") && Audio) Audio->play();
}

}  // namespace games::tennis
