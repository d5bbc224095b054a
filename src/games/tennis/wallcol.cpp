/*
 * Returns a ball that enters the racket's trigger. The tutorial's balls are tried first and end
 * the handler; for the rest it gathers the side, turn angle, contact height, player position and
 * serve aim, and racket_return() makes the velocity, pitch and angle from them. The ball's contact
 * wait is then started anew.
 */
#include "games/tennis/wallcol.hpp"

#include "games/tennis/angle_key.hpp"
#include "games/tennis/ballcollider.hpp"
#include "games/tennis/court_state.hpp"
#include "games/tennis/joystick.hpp"
#include "games/tennis/tenis_player.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::tennis {

using namespace platform;
using namespace court;

void wallcol::on_trigger_enter(Collider& other) {
  const std::string& name = other.object().name();
  if (auto v = tutorial_return(game_phase(), name)) {
    if (Rigidbody* body = other.attached_rigidbody()) {
      body->set_velocity(*v);
      body->set_use_gravity(true);
    }
    return;
  }
  // The turn angle is read from the parent, so a racket without one returns nothing.
  Object* owner = object().parent();
  if (name != "Sphere" || !ballRidBody || !owner) return;
  bool play1 = object().name() == "player1";
  if (play1 && Audio) Audio->play();
  // One hit per swing: the swing switches it on again.
  if (coll) coll->set_enabled(false);
  // Measured in the racket's own frame: 0 is level with its origin, whatever the player's
  // position.
  float h = transform().inverse_transform_point(ballRidBody->transform().position()).y;
  float x = script_tenisPlayer ? script_tenisPlayer->transform().local_position().x : 0;
  const joystick* pad = script_tenisPlayer ? script_tenisPlayer->joystickSceipt : nullptr;
  std::optional<float> aim;
  // The aim is passed only while the pad's serve direction is not zero; otherwise aim stays empty,
  // which is distinct from an aim of 0.
  if (pad && pad->sarvHoukou != Vec2{}) aim = pad->Y;
  Return r = racket_return(play1 ? Side::play1 : Side::play2, angle_key(owner->transform().euler_angles().y), h, x, aim);
  kakudo = r.kakudo;
  ballRidBody->set_velocity(r.velocity);
  if (ballscrpt) {
    ballscrpt->balltachwait = false;
    ballscrpt->start_routine("BallTachWait", ballscrpt->BallTachWait());
  }
  if (Audio) {
    Audio->pitch = r.pitch;
    Audio->play();
  }
  start_routine("wait", wait());
}

Routine wallcol::wait() { co_await wait_seconds(1); }

}  // namespace games::tennis
