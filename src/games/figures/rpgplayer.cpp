/*
 * Moves the runner by physics and poses its parts from code. On each unpaused frame update()
 * splits on EarthOFF, which the foot sensor sets: in the air it only drops the drag and advances
 * the jump state, on the ground it handles landing, a new jump, idling and the stick's push. The
 * state goes from kReady to kJumpStarted, kAirborne, perhaps kSecondJump, and back to kReady on
 * landing; wait() reads it to allow the second jump.
 */
#include "games/figures/rpgplayer.hpp"

#include <algorithm>

#include "games/figures/pose.hpp"
#include "games/figures/rpgjoystick.hpp"
#include "games/figures/rules.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/input/keyboard.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::figures {

using namespace platform;

namespace {

constexpr float kGroundDrag = 10;
constexpr float kJumpSpeed = 100;
constexpr float kSecondJumpSpeed = 50;
constexpr float kIdleTick = 0.1f;  // game seconds
constexpr float kBob = 0.5f;

bool space_held() {
  const Keyboard* keys = keyboard();
  return keys && keys->held(Key::space);
}

}  // namespace

void RPGPLAYER::start() {
  FastMove = true;
  jumpwait = false;
  engine().time().target_frame_rate = 60;
  rid = object().get_component<Rigidbody>();
  // The size is tested first, since begin() + kRunnerParts would run past a shorter list.
  posable_ = parts.size() >= kRunnerParts &&
             std::all_of(parts.begin(), parts.begin() + kRunnerParts, [](Transform* p) { return p != nullptr; });
  if (!posable_)
    log_error("RPGPLAYER: needs eight parts, has ", parts.size(), " (or an empty one); the runner is not posed");
}

float RPGPLAYER::stick_degree() const { return joystickSceipt ? joystickSceipt->degree : 0; }

// The z of the rotation quaternion taken as degrees: the runner stays within a degree of upright.
float RPGPLAYER::roll() const { return transform().rotation().z; }

// The stick keeps its last degree after release, so an idle runner goes on facing the way it ran.
void RPGPLAYER::face(float lean) { transform().set_local_euler_angles({lean, -stick_degree(), roll()}); }

void RPGPLAYER::update() {
  // While paused the physics stands still; pushes would pile up until it goes on.
  if (shell::variable::TIMESTOP) return;
  if (EarthOFF) {
    if (rid) rid->set_drag(0);
    // Only a jump becomes airborne; walking off an edge leaves the state at kReady, so wait()
    // grants no second jump there.
    if (jump == kJumpStarted) jump = kAirborne;
    return;
  }
  if (rid) rid->set_drag(kGroundDrag);
  if (jump == kAirborne || jump == kSecondJump) {
    jump = kReady;
    jumpwait = false;
  } else if (jump == kJumpStarted) {
    // A jump whose sensor never left the ground (a low ceiling, say) must not hold the walk for good.
    jump_unleft_ += static_cast<float>(engine().time().delta_time());
    if (jump_unleft_ > kJumpLeaveLimit) {
      jump = kReady;
      jumpwait = false;
    }
  }
  if (space_held() && jump == kReady) {
    jump = kJumpStarted;
    // Keeps MOVE from starting until the landing, or the time limit above, clears it.
    jumpwait = true;
    jump_unleft_ = 0;
    if (rid) rid->add_force({0, kJumpSpeed, 0}, ForceMode::velocity_change);
  }
  const bool held = joystickSceipt && joystickSceipt->Drag;
  if (held) stop = false;
  else idle();
  const Vec2 houkou = joystickSceipt ? joystickSceipt->houkou : Vec2{};
  if (houkou != Vec2{}) {
    // MOVE() sets FootMoveBool, so the steps are not started again on every pushed frame.
    if (!FootMoveBool && !jumpwait && posable_) start_routine("MOVE", MOVE());
    if (rid) rid->add_force(runner_push(houkou), ForceMode::force);
    face(10);
  }
}

void RPGPLAYER::idle() {
  stop = true;
  FastMove = true;
  face(0);
  if (posable_) {
    set_x(parts[0], 20);
    set_x(parts[1], -20);
    parts[5]->set_local_euler_angles({-60, 0, 4});
    parts[4]->set_local_euler_angles({60, 0, -4});
    parts[6]->set_local_euler_angles({0, 0, 0});
    parts[7]->set_local_euler_angles({0, 0, 0});
  }
  FootMoveBool = false;
  Idling += static_cast<float>(engine().time().delta_time());
  if (Idling > kIdleTick) {
    // Set to zero, not lowered by the tick, so a long frame gives one tick and not several.
    Idling = 0;
    ++IdlingSteto;
    if (posable_) breathe();
    // Wraps only after breathe(), which has to see 6.
    if (IdlingSteto == 6) IdlingSteto = 0;
  }
}

// One tick of the breath, by the new tick count: up, up, hold, down, down, back to rest.
void RPGPLAYER::breathe() {
  switch (IdlingSteto) {
    case 1:
    case 2:
      raise(parts[2], kBob);
      raise(parts[3], kBob);
      break;
    case 4:
    case 5:
      raise(parts[2], -kBob);
      raise(parts[3], -kBob);
      break;
    case 6:
      // Two lifts and two drops of 0.5 cancel already; setting the rest positions stops rounding
      // from adding up over many breaths.
      parts[2]->set_local_position(kLegsRest);
      parts[3]->set_local_position(kBodyRest);
      break;
    default: break;
  }
}

Routine RPGPLAYER::MOVE() {
  FootMoveBool = true;
  co_await start_routine("FootMove", FootMove());
  FootMoveBool = false;
  stop_routine("MOVE");
}

Routine RPGPLAYER::wait() {
  co_await wait_seconds(0.5);
  bool flip = false;
  // Polls for at most 99 frames; landing ends it sooner, and so does a second jump, which limits
  // each call to one.
  for (int i = 0; i < 99; ++i) {
    bool last = false;
    if (space_held() && jump == kAirborne) {
      if (rid) rid->add_force({0, kSecondJumpSpeed, 0}, ForceMode::velocity_change);
      jump = kSecondJump;
      flip = true;
      last = true;
    }
    if (jump == kReady) last = true;
    co_await wait_frames(1);
    if (last) break;
  }
  if (flip) {
    co_await wait_seconds(0.2);
    for (int i = 0; i <= 16; ++i) {
      // Seventeen frames, from 0 to 16 * 20 = 320 degrees; the yaw is read anew each frame, so the
      // stick still steers during the flip.
      transform().set_local_euler_angles({20.0f * static_cast<float>(i), -stick_degree(), roll()});
      co_await wait_frames(1);
    }
  }
  stop_routine("wait");
}

}  // namespace games::figures
