/*
 * Turns the ball's physics contacts into flags and score, choosing the case by the other object's
 * name, so renaming those scene objects breaks the rules. Triggers add to the player's counters
 * and raise OutBall; touching the tee raises EathTach. This class never clears either flag.
 */
#include "games/golf/onshotgolf_col.hpp"

#include "games/golf/game_point.hpp"
#include "games/golf/one_shot_golf_rules.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/rigidbody.hpp"

namespace games::golf {

using namespace platform;
using namespace one_shot;

void OnshotgolfCol::start() {
  rid = object().get_component<Rigidbody>();
  Audio = object().get_component<AudioSource>();
  start_routine("Start_Corutin", Start_Corutin());
}

// The wall sound waits until the balls have settled on the first tee.
Routine OnshotgolfCol::Start_Corutin() {
  co_await wait_seconds(0.5);
  if (Audio) Audio->set_enabled(true);
}

// Any name other than "Sphere1" counts for player 2.
bool OnshotgolfCol::player1() const { return object().name() == "Sphere1"; }

void OnshotgolfCol::on_trigger_enter(Collider& other) {
  const std::string& name = other.object().name();
  if (name == "GetPoint") {
    if (AudioGetPoint) AudioGetPoint->play();
    // A holed ball adds a point but no used ball, so it costs none of the course's three.
    add_game_point(player1() ? slot::points1 : slot::points2, 1);
    OutBall = true;
  } else if (name == "OutBall") {
    add_game_point(player1() ? slot::used1 : slot::used2, 1);
    OutBall = true;
  }
}

void OnshotgolfCol::on_collision_enter(const Collision& collision) {
  if (!collision.object) return;
  const std::string& name = collision.object->name();
  if (name == "redWall") {
    // The enabled test is what keeps walls silent until Start_Corutin has switched the source on.
    if (Audio && Audio->enabled()) Audio->play();
  } else if (name == "StartPosition") {
    EathTach = true;
  }
}

}  // namespace games::golf
