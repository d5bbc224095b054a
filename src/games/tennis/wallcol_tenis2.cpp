/*
 * Sends a basket ball back when it enters a racket's trigger. One branch serves the computer's
 * racket and aims by the ball's place; the other turns the parent's angle into an aim and applies
 * it by the racket's name. Both only overwrite the ball's velocity, and both end by restarting the
 * contact wait on the ball.
 */
#include "games/tennis/wallcol_tenis2.hpp"

#include "games/tennis/angle_key.hpp"
#include "games/tennis/ballcollider_tenis2.hpp"
#include "games/tennis/basket_rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;

void WallcolTenis2::play_sound() {
  if (Audio) Audio->play();
}

Routine WallcolTenis2::wait() { co_await wait_seconds(1); }

void WallcolTenis2::on_trigger_enter(Collider& other) {
  Object& ball = other.object();
  const std::string& name = ball.name();
  auto* body = ball.get_component<Rigidbody>();
  if ((name != "Sphere" && name != "Sphere1") || !body) return;
  const std::string& racket = object().name();
  Vec3 at = ball.transform().position();
  if (shell::variable::VSCOM && name == "Sphere1" && racket == "player1") {
    play_sound();
    kakudo = 0;
    // computer_return() may give nothing, and the ball then keeps the velocity it came with.
    if (auto v = basket::computer_return(ball.transform().local_position().z, engine().random())) body->set_velocity(*v);
  } else {
    Transform* owner = transform().parent();
    // A racket without a parent counts as turned by 0 degrees.
    basket::RacketAim aim = basket::racket_aim(angle_key(owner ? owner->euler_angles().y : 0));
    if (racket == "player1") {
      play_sound();
      float m = basket::contact_factor(transform().inverse_transform_point(at).x);
      // The lateral angle is scaled by the contact factor: with m 0.5, a lateral of 20 is kept as
      // 10.
      kakudo = m * aim.lateral;
      body->set_velocity(basket::player1_return(aim, m, at.x));
    } else if (racket == "player2") {
      if (coll) coll->set_enabled(false);
      body->set_velocity(basket::player2_return(aim, at.x));
    }
    play_sound();
  }
  if (auto* contact = ball.get_component<ballcolliderTenis2>()) {
    contact->balltachwait = false;
    contact->start_routine("BallTachWait", contact->BallTachWait());
  }
  start_routine("wait", wait());
}

}  // namespace games::tennis
