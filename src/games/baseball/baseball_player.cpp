/*
 * Runs one side's actions as routines that hand over through the shared game phase and counters. A
 * throw sets Ballthrow, turns the arm, lets the ball go and switches the phase from holding to
 * live; wait() later moves the phase on, redraws score and lights and, for the pitching side,
 * drops the ball back into the hand before the phase returns to holding. Ballthrow stays set from
 * the throw until wait() or a role change ends, which keeps a second pitch from starting. Both
 * sides drive the same ball, so the phase and the object's name decide who acts.
 */
#include "games/baseball/baseball_player.hpp"

#include "games/baseball/arm_motion.hpp"
#include "games/baseball/counters.hpp"
#include "games/baseball/public_hensuu.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/text.hpp"
#include "shell/variable.hpp"

namespace games::baseball {

using namespace platform;
using shell::variable;

namespace {

// Local placement of a side in one role. The bat's entries matter even while it is hidden, since
// Bat's position is also the hand that holds the ball.
struct RolePose {
  Vec3 position, rotation;
  bool bat_shown;
  Vec3 bat_position, bat_rotation;
};
constexpr RolePose kBatter{{3, 0.25f, 0.71f}, {0, 0, -15}, true, {-0.03f, 0, -1.1f}, {0, 90, 90}};
constexpr RolePose kPitcher{{1, 0.25f, 1}, {0, 0, 0}, false, {-1.5f, 0, 0}, {0, 0, 90}};

}  // namespace

void BaseballPlayer::start() {
  if (Object* parent = object().parent()) T = parent->get_component<publicHensuu>();
  startpos = transform().position();
  startscale = transform().local_scale();
  // Arm turns, curves and swings advance one step per frame, so this rate sets their speed.
  engine().time().target_frame_rate = 60;
  // The ball's renderer, not the figure's: reset_pose() shows the ball again through it.
  if (ball) MeshRender = ball->get_component<MeshRenderer>();
  set_label("scorebord", "0 - 0");
  if (in_computer_scene() && object().name() == "play2" && canvs) {
    inputFild = canvs->find_child("Name");
    if (inputFild) inputFild->set_active(false);
  }
  start_routine("Startwait", Startwait());
}

Text* BaseballPlayer::label(const char* name) const {
  Object* o = canvs ? canvs->find_child(name) : nullptr;
  return o ? o->get_component<Text>() : nullptr;
}

void BaseballPlayer::set_label(const char* name, const std::string& text) const {
  if (Text* t = label(name)) t->text = text;
}

void BaseballPlayer::banner(const char* name, const std::string& text, bool and_out) const {
  Object* o = canvs ? canvs->find_child(name) : nullptr;
  if (!o) return;
  o->set_active(true);
  if (Text* t = o->get_component<Text>()) t->text = text;
  if (auto* slide = o->get_component<UiAnimation>()) {
    slide->move_in(true);
    if (and_out) slide->move_out(true);
  }
}

void BaseballPlayer::swing(float A) {
  // play1's sign is flipped before _swing() records the side, so 0.07 from play1 counts as
  // swing_side 1 and from play2 as 2.
  if (object().name() == "play1") A = -A;
  start_routine("_swing", _swing(A));
}

void BaseballPlayer::throwball(int A) {
  // Not while a role change still drops the ball into the hand: it would catch the pitch in flight.
  if (Ballthrow || routine_running("OffenseDefenseChange")) return;
  start_routine("_throwBall", _throwBall(A));
}

void BaseballPlayer::ini1(std::string text) { start_routine("wait1", wait1(std::move(text))); }

// The label names are crossed with their contents: "strikeCount" shows the outs and "outCount" the
// strikes, matching the O and S rows of the panel.
void BaseballPlayer::canvsStrikeCount(const std::string&) { set_label("strikeCount", lights_text(counters()[item::outs])); }

void BaseballPlayer::canvsOutCount(const std::string&) { set_label("outCount", lights_text(counters()[item::strikes])); }

Routine BaseballPlayer::Startwait() {
  auto* audio = ball ? ball->get_component<AudioSource>() : nullptr;
  if (audio) audio->set_enabled(false);
  co_await wait_seconds(2);
  if (audio) audio->set_enabled(true);
}

// Kept out of the coroutine: GCC 12 at -O3 miscompiles this step inside the
// routine's frame, so release builds bent the pitch differently.
void BaseballPlayer::curve_pitch(int A, int i) {
  rote->set_local_euler_angles({0, 0, static_cast<float>(-i)});
  if (float dz = curve_step(A, i); dz != 0) {
    Vec3 v = rid->velocity();
    rid->set_velocity({v.x, v.y, v.z + dz});
  }
}

Routine BaseballPlayer::_throwBall(int A) {
  Counters& c = counters();
  c[item::ground_contacts] = 0;
  c[item::pitch_type] = A;
  // Not cleared at the end of this routine: wait() or OffenseDefenseChange() does that once the
  // play is over.
  Ballthrow = true;
  if (Object* sp = ball ? ball->find_child("SpCol") : nullptr)
    if (auto* judge_trigger = sp->get_component<SphereCollider>()) judge_trigger->set_enabled(true);
  auto release = [this, A, &c] {
    if (T) T->timing = 1;
    // A type without a pitch leaves velocity and pitch_side as they were, so the ball just drops
    // from the hand.
    if (auto pitch = pitch_of(A)) {
      rid->set_velocity(pitch->velocity);
      c[item::pitch_side] = pitch->side;
    }
  };
  co_await arm_over(*rote, *rid, ball->transform(), *Bat, release, true);
  co_await wait_seconds(0.1);
  // Only a holding phase goes live; a phase changed during the throw, such as to game_over, is
  // left as it is.
  if (game_phase() == phase::play1_holds) game_phase() = phase::play1_pitch_live;
  else if (game_phase() == phase::play2_holds) game_phase() = phase::play2_pitch_live;
  for (int i = 180; i >= 0; i -= 10) {
    curve_pitch(A, i);
    co_await wait_unpaused_frame();
  }
}

Routine BaseballPlayer::_swing(float BatControl) {
  Vec3 bat = Bat->local_position();
  // Gives every swing the same start, because the loop's shifts do not cancel: five are added and
  // eight taken away, so with 0.07 the bat ends at -1.66.
  Bat->set_local_position({bat.x, bat.y, -1.45f});
  counters()[item::swing_side] = BatControl > 0 ? 2 : 1;
  for (int i = 0; i <= 360; i += 20) {
    while (variable::TIMESTOP) co_await wait_frames(1);
    // The extra step doubles the early speed: the angles used are 20, 60, 100, then 120, 140 and
    // so on to 360.
    if (i < 100) i += 20;
    rote->set_local_euler_angles({0, static_cast<float>(-i), 0});
    Vec3 p = Bat->local_position();
    if (i <= 140) p.z += BatControl;
    if (i >= 182 && i <= 340) p.z -= BatControl;
    Bat->set_local_position(p);
    co_await wait_frames(1);
  }
  co_await wait_seconds(0.5);
}

void BaseballPlayer::reset_pose() {
  transform().set_position(startpos);
  transform().set_local_scale(startscale);
  if (MeshRender) MeshRender->set_enabled(true);
}

Routine BaseballPlayer::wait1(std::string text) {
  game_phase() = phase::after_banner(game_phase());
  banner("Text1", text);
  co_await wait_seconds(1);
  reset_pose();
  co_await wait_seconds(1);
}

Routine BaseballPlayer::ball_into_hand() {
  ball->transform().set_position(Bat->position() + Vec3{0, 40, 0});
  rid->set_velocity({});
  rid->set_use_gravity(true);
  // Bounded, so that a ball caught on something never stalls the game.
  double waited = 0;
  while (ball->transform().position().y > Bat->position().y && waited < kBallWaitLimit) {
    co_await wait_seconds(0.1);
    waited += 0.1;
  }
  // Gravity goes off before the ball is placed, or it would sink out of the hand again.
  rid->set_use_gravity(false);
  rid->set_velocity({});
  ball->transform().set_position(Bat->position());
}

Routine BaseballPlayer::wait(std::string text) {
  game_phase() = phase::after_banner(game_phase());
  banner("Text1", text);
  co_await wait_seconds(1.5);
  if (rewrites_score(text)) {
    // A double has no points banner but waits as long, so no pitch starts before a walk-off's result.
    if (std::string points = points_banner(text); !points.empty()) banner("Text1", points);
    co_await wait_seconds(1.5);
    set_label("scorebord", score_text(counters()));
  }
  canvsOutCount();
  canvsStrikeCount();
  reset_pose();
  co_await wait_seconds(1);
  // Read after the waits, so a result begun meanwhile (game_over) leaves the ball alone; the phase
  // is checked again after the drop for the same reason.
  bool pitching = (game_phase() == phase::play1_play_over && object().name() == "play1") ||
                  (game_phase() == phase::play2_play_over && object().name() == "play2");
  if (pitching) {
    co_await ball_into_hand();
    if (game_phase() == phase::play1_play_over) game_phase() = phase::play1_holds;
    else if (game_phase() == phase::play2_play_over) game_phase() = phase::play2_holds;
  }
  Ballthrow = false;
}

void BaseballPlayer::set_role_pose(int A) {
  const RolePose& pose = A == 1 ? kBatter : kPitcher;
  transform().set_local_position(pose.position);
  transform().set_local_euler_angles(pose.rotation);
  Bat->object().set_active(pose.bat_shown);
  Bat->set_local_position(pose.bat_position);
  Bat->set_local_euler_angles(pose.bat_rotation);
  rote->set_local_euler_angles({0, 0, 0});
  // reset_pose() returns here, so it must follow the new role. It is kept in world space, unlike
  // the pose.
  startpos = transform().position();
}

// A of 1 makes the side batter and 2 pitcher; other values only clear the lights and Ballthrow. It
// must be started under this name, which throwball() checks.
Routine BaseballPlayer::OffenseDefenseChange(int A) {
  co_await wait_seconds(1);
  set_label("outCount", "");
  set_label("strikeCount", "");
  if (A == 1 || A == 2) set_role_pose(A);
  if (A == 2) co_await ball_into_hand();
  Ballthrow = false;
}

}  // namespace games::baseball
