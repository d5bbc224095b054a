/*
 * Turns each zone the ball enters, and a live ball at rest, into a Call from the rules, then
 * carries it out on the ball's sound and drag, the record totals and the timed routines. Those
 * routines show banners on both sides with waits between them. The one for a third out also clears
 * the counts, swaps the cameras, gives out the new roles and moves the phase on. Counters and
 * phase are shared globals, so what a routine reads after a wait is the state at that moment.
 */
#include "games/baseball/baseball_sphere.hpp"

#include "games/baseball/baseball_player.hpp"
#include "games/baseball/counters.hpp"
#include "games/baseball/hi_score.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "shell/variable.hpp"

namespace games::baseball {

using namespace platform;
using shell::variable;

// The sound and the body belong to the parent, the trigger collider to this object. While rid is
// null, update never judges a ball at rest.
void BaseballSphere::start() {
  if (Object* ball = object().parent()) {
    Audio = ball->get_component<AudioSource>();
    rid = ball->get_component<Rigidbody>();
  }
  coll = object().get_component<SphereCollider>();
}

void BaseballSphere::update() {
  uint8_t p = game_phase();
  bool live = p == phase::play1_pitch_live || p == phase::play2_pitch_live;
  // Any frame outside a live phase puts the clock back to zero, so time left over from one pitch
  // does not shorten the next.
  live_time_ = live ? live_time_ + game_time().frame_delta : 0;
  if (!rid || !live) return;
  if (rid->is_sleeping() || live_time_ >= kLivePitchLimit) apply(judge_rest(counters(), p, in_computer_scene()));
}

void BaseballSphere::on_trigger_enter(Collider& other) {
  if (!phase::running(game_phase())) return;
  apply(judge_zone(counters(), game_phase(), other.object().name(), in_computer_scene()));
}

// Absent drag values leave the body as it is, and the record numbers are increments, not totals.
// The next field starts at most one routine, while the walk-off check is separate and can run
// beside it. Once the trigger is off, this collider reports no zones until it is enabled again.
void BaseballSphere::apply(const Call& call) {
  if (Audio) {
    if (call.sound == BallSound::on) Audio->set_enabled(true);
    if (call.sound == BallSound::off) Audio->set_enabled(false);
    if (call.sound == BallSound::play) Audio->play();
  }
  if (rid && call.drag) rid->set_drag(*call.drag);
  if (rid && call.angular_drag) rid->set_angular_drag(*call.angular_drag);
  HIscore::HOMERUN += call.records.homeruns;
  HIscore::HIT += call.records.hits;
  HIscore::SANSIN += call.records.strikeouts;
  switch (call.next) {
    case Call::Next::banner: both_wait(call.banner); break;
    case Call::Next::strike_out: start_routine("StrikeOut", StrikeOut()); break;
    case Call::Next::third_out: start_routine("StrikeOutCHange", StrikeOutCHange(call.third_out_kind)); break;
    case Call::Next::none: break;
  }
  if (call.walk_off_check) start_routine("waitTime", waitTime());
  if (call.trigger_off && coll) coll->set_enabled(false);
}

void BaseballSphere::both_wait(const std::string& text) {
  for (BaseballPlayer* side : {scrpt1, scrpt2})
    if (side) side->start_routine("wait", side->wait(text));
}

void BaseballSphere::both_ini1(const std::string& text) {
  for (BaseballPlayer* side : {scrpt1, scrpt2})
    if (side) side->ini1(text);
}

void BaseballSphere::both_result() {
  for (BaseballPlayer* side : {scrpt1, scrpt2})
    if (side) side->start_routine("result", side->result());
}

Routine BaseballSphere::waitTime() {
  co_await wait_seconds(2);
  start_routine("sayonara", sayonara());
}

// walk_off is tested after waitTime's two seconds, so it sees the counters as they stand then.
// Counted from the call that asked for the check, the banner comes at about 4 seconds and the
// result at about 5.
Routine BaseballSphere::sayonara() {
  if (!walk_off(counters(), variable::CouseNo)) co_return;
  co_await wait_seconds(2);
  both_ini1(std::string(kBallgame));
  co_await wait_seconds(1);
  both_result();
  co_await wait_seconds(1);
}

Routine BaseballSphere::StrikeOut() {
  both_ini1("STRIKE");
  co_await wait_seconds(2);
  both_wait(outs_text(counters()[item::outs]));
  co_await wait_seconds(2);
}

// The active flag of one camera object tells which set is showing, so a second call undoes the
// first. The computer scene alternates ca2 with ca22; otherwise ca1 and ca2 go together against
// ca11 and ca22.
void BaseballSphere::swap_cameras() {
  auto show = [](Object* o, bool on) {
    if (o) o->set_active(on);
  };
  if (in_computer_scene()) {
    bool first = ca2 && ca2->active_self();
    show(ca2, !first);
    show(ca22, first);
    return;
  }
  bool first = ca1 && ca1->active_self();
  show(ca1, !first);
  show(ca2, !first);
  show(ca11, first);
  show(ca22, first);
}

void BaseballSphere::role_change(int play1_role, int play2_role) {
  if (scrpt1) scrpt1->start_routine("OffenseDefenseChange", scrpt1->OffenseDefenseChange(play1_role));
  if (scrpt2) scrpt2->start_routine("OffenseDefenseChange", scrpt2->OffenseDefenseChange(play2_role));
}

Routine BaseballSphere::StrikeOutCHange(int A) {
  Counters& c = counters();
  // Raised before the first wait, so after_third_out already counts the half inning that has just
  // ended.
  c[item::half_innings_done] += 1;
  both_ini1(A == 1 ? "OUT" : "STRIKE");
  co_await wait_seconds(2);
  both_ini1(outs_text(c[item::outs]));
  co_await wait_seconds(2.5);
  if (after_third_out(c, variable::CouseNo) == InningEnd::game_end) {
    both_ini1(std::string(kBallgame));
    co_await wait_seconds(1);
    both_result();
  } else {
    both_ini1("CHANGE");
  }
  co_await wait_seconds(1);
  // Cleared only now because the outs banner above still needed the old count.
  c[item::strikes] = 0;
  c[item::outs] = 0;
  swap_cameras();
  co_await wait_seconds(0.5);
  // The old phase has to last until both this test and the one below have read it. From
  // play2_play_over, play1 gets role 2 and play2 role 1, and two seconds later play1 holds the
  // ball. In other phases neither roles nor phase change.
  if (game_phase() == phase::play2_play_over) role_change(2, 1);
  else if (game_phase() == phase::play1_play_over) role_change(1, 2);
  co_await wait_seconds(2);
  if (game_phase() == phase::play1_play_over) game_phase() = phase::play2_holds;
  else if (game_phase() == phase::play2_play_over) game_phase() = phase::play1_holds;
}

// Leaves counts and phase alone, so the caller sets the phase itself. The roles go out twice,
// about 1.5 and 2 seconds after the start; a B other than 1 or 2 only swaps the cameras.
Routine BaseballSphere::AtttackDiffenceChange(int B) {
  co_await wait_seconds(1);
  swap_cameras();
  co_await wait_seconds(0.5);
  for (int round = 0; round < 2; ++round) {
    if (B == 1) role_change(1, 2);
    else if (B == 2) role_change(2, 1);
    if (round == 0) co_await wait_seconds(0.5);
  }
}

}  // namespace games::baseball
