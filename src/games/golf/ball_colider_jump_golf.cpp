/*
 * Keeps the sensor on its ball every frame and sorts trigger contacts by the other object's name.
 * Ground contacts are counted, and `EathTach` follows from the count. Goal and out contacts act on
 * the ball's own components through `A` and report through the shared counters.
 */
#include "games/golf/ball_colider_jump_golf.hpp"

#include "games/golf/ball_initialize_golf.hpp"
#include "games/golf/game_point.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;
using namespace jump;

void BallColiderJumpGolf::update() {
  if (A) transform().set_position(A->position());
}

void BallColiderJumpGolf::on_trigger_enter(Collider& other) {
  const std::string& name = other.object().name();
  if (name == "TutoGoal") {
    Object* parent = object().parent();
    if (parent && parent->name() == "Cube1") set_game_point(slot::goal1, 1);
    if (parent && parent->name() == "Cube2") set_game_point(slot::goal2, 1);
    if (auto* body = A ? A->object().get_component<Rigidbody>() : nullptr) body->set_drag(50);
  } else if (name == "OUT") {
    if (auto* placement = A ? A->object().get_component<BallInitializeGolf>() : nullptr) placement->Initialize();
    if (shell::variable::VSCOM && object().name() == "Sphere1") set_game_point(slot::clock_restart, 1);
  } else if (name == "Eath") {
    // Tested before the increment, so only a step from 0 to 1 opens the window: rolling across a
    // join counts 1, 2, 1 and starts nothing.
    if (grounds_ == 0) start_routine("HIJUMPTIME", HIJUMPTIME());
    ++grounds_;
    EathTach = true;
  }
}

void BallColiderJumpGolf::on_trigger_exit(Collider& other) {
  if (other.object().name() != "Eath") return;
  // The count never drops below 0, so an unmatched exit cannot spoil the next landing.
  if (grounds_ > 0) --grounds_;
  EathTach = grounds_ > 0;
}

Routine BallColiderJumpGolf::HIJUMPTIME() {
  HiJup = true;
  co_await wait_seconds(0.3);
  HiJup = false;
}

}  // namespace games::golf
