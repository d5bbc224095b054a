/*
 * Feeds collisions, triggers and a dead-ball timer through the court rules. Each event takes a
 * Rally snapshot with rally() and gets a Verdict for it; bounces and trigger entries also store
 * the changed snapshot with keep(). act() then carries the verdict out: sound, phase, point,
 * ending. An ending runs end_point() and scoreOn(), which leads either to the next serve or to
 * mathpoint() and a scene reload. The phase and the counters are shared through game_phase() and
 * counters().
 */
#include "games/tennis/ballcollider.hpp"

#include "games/tennis/court_state.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/collider.hpp"
#include "platform/physics3d/collision.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"

namespace games::tennis {

using namespace platform;
using namespace court;

void ballcollider::start() {
  rid = object().get_component<Rigidbody>();
  Serve = engine().random().range(1, 3);
  serve_reset();
  game_phase() = phase::serve_ready;
  start_routine("Start_Corutin", Start_Corutin());
}

Routine ballcollider::Start_Corutin() {
  co_await wait_seconds(0.5);
  if (Audio) Audio->set_enabled(true);
}

Rally ballcollider::rally() const { return {ballStatus, ballBounsCount, Serve, balltachwait}; }

// balltachwait goes into the snapshot but is not written back from it.
void ballcollider::keep(const Rally& r) {
  ballStatus = r.ballStatus;
  ballBounsCount = r.ballBounsCount;
  Serve = r.Serve;
}

// Position and status both follow from Serve, so Serve must be settled before this runs; a value
// other than 1 puts the ball at Start2.
void ballcollider::serve_reset() {
  bool play2_serves = Serve == 1;
  transform().set_position(play2_serves ? Start1 : Start2);
  ballStatus = serving_status(Serve);
  stop_ball();
}

// Spin too: a spinning ball put down for a serve would roll off its spot.
void ballcollider::stop_ball() {
  if (!rid) return;
  rid->set_velocity({});
  rid->set_angular_velocity({});
}

void ballcollider::update() {
  uint8_t p = game_phase();
  // The time counts only from toss to ending, so a slow server is not timed out.
  if ((p != phase::tossed && p != phase::rally) || ballStatus == status::over) {
    dead_time_ = 0;
    return;
  }
  dead_time_ += game_time().frame_delta;
  if (dead_time_ < kDeadBallSeconds) return;
  // A ball at rest on the net or at a player's feet, or a toss nobody hits.
  dead_time_ = 0;
  Rally r = rally();
  // A dead ball is judged by the same rule as one that left the court.
  act(on_leave_court(r));
}

void ballcollider::act(const Verdict& v) {
  if (v.sound && Audio && Audio->enabled()) Audio->play();
  if (v.toss_fell_back) {
    game_phase() = phase::serve_ready;
    stop_ball();
  }
  // Comes before the ending, so that a verdict with both finishes in point_over and not in rally.
  if (v.serve_hit) game_phase() = phase::rally;
  if (v.scorer) add_point(counters(), v.scorer);
  switch (v.ending) {
    case Ending::out: Out(); break;
    case Ending::in: In(); break;
    case Ending::two_bounce: TwoBouns(v.half); break;
    case Ending::own_half: syotoOut(); break;
    case Ending::none: break;
  }
}

void ballcollider::on_collision_enter(const Collision& collision) {
  if (!collision.object) return;
  Rally r = rally();
  Verdict v = on_bounce(r, collision.object->name());
  keep(r);
  act(v);
}

void ballcollider::on_trigger_enter(Collider& other) {
  const std::string& name = other.object().name();
  // A player's touch restarts the timer whatever the rules make of it.
  if (name == "player1" || name == "player2") dead_time_ = 0;
  Rally r = rally();
  Verdict v = on_trigger(r, name);
  keep(r);
  act(v);
}

void ballcollider::on_trigger_exit(Collider& other) {
  // A ball being hidden leaves its triggers too; that is no point.
  if (other.object().name() != "out" || !object().active_in_hierarchy()) return;
  Rally r = rally();
  act(on_leave_court(r));
}

// A missing canvas, label or Text component is passed over silently.
void ballcollider::show(Object* canvas, const char* label, const std::string& text) const {
  if (!canvas) return;
  if (Object* o = canvas->find_child(label))
    if (auto* t = o->get_component<Text>()) t->text = text;
}

void ballcollider::end_point(Ending ending, std::string_view half) {
  show(canvs1, "Text1", "");
  show(canvs2, "Text1", "");
  game_phase() = phase::point_over;
  Rally r = rally();
  Calls calls = court::end_point(r, ending, half);
  // Kept before scoreOn() starts, because serve_reset() later picks the start spot from this
  // Serve.
  keep(r);
  show(canvs1, "Text1", calls.canvs1);
  show(canvs2, "Text1", calls.canvs2);
  start_routine("scoreOn", scoreOn());
}

void ballcollider::Out() { end_point(Ending::out, {}); }
void ballcollider::In() { end_point(Ending::in, {}); }
void ballcollider::TwoBouns(std::string_view name) { end_point(Ending::two_bounce, name); }
void ballcollider::syotoOut() { end_point(Ending::own_half, {}); }

Routine ballcollider::BallTachWait() {
  co_await wait_frames(2);
  balltachwait = true;
}

namespace {
Object* child(Object* canvas, const char* name) { return canvas ? canvas->find_child(name) : nullptr; }
void banner(Object* canvas, const char* name) {
  if (Object* o = child(canvas, name)) {
    shell::slide_in(o);
    shell::slide_out(o);
  }
}
}  // namespace

Routine ballcollider::scoreOn() {
  // Stays over through all the banners, until serve_reset() sets the status of the next serve.
  ballStatus = status::over;
  banner(canvs1, "Text1");
  banner(canvs2, "Text1");
  co_await wait_seconds(3);
  const Counters& c = counters();
  // Without a score line for a side, its label keeps the text it had.
  if (auto line = score_line(c, Side::play1)) show(canvs1, "Text2", *line);
  if (auto line = score_line(c, Side::play2)) show(canvs2, "Text2", *line);
  banner(canvs1, "Text2");
  banner(canvs2, "Text2");
  co_await wait_seconds(3);
  MatchState state = match_state(counters());
  // A won match skips the serve reset, so the phase stays point_over until the scene reloads.
  // Otherwise the next serve comes after 6 s, or 9 s with the match point banner.
  if (state == MatchState::won) {
    start_routine("mathpoint", mathpoint());
    co_return;
  }
  if (state == MatchState::match_point) {
    show(canvs1, "Text2", "match point");
    show(canvs2, "Text2", "match point");
    banner(canvs1, "Text2");
    banner(canvs2, "Text2");
    co_await wait_seconds(3);
  }
  // The ball is in place and its bounces are cleared before the phase allows a serve.
  serve_reset();
  ballBounsCount = 0;
  game_phase() = phase::serve_ready;
}

Routine ballcollider::mathpoint() {
  shell::slide_in(child(canvs1, "Image"));
  shell::slide_in(child(canvs2, "Image"));
  co_await wait_seconds(1);
  Counters& c = counters();
  // Both result texts are built from the points, so they must be made before the loop below clears
  // them.
  show(canvs1, "Text3", result_text(c, Side::play1));
  show(canvs2, "Text3", result_text(c, Side::play2));
  for (int i : {item::play1_points, item::play2_points})
    if (slot(c, i)) c[i] = 0;
  shell::slide_in(child(canvs1, "Text3"));
  shell::slide_in(child(canvs2, "Text3"));
  co_await wait_seconds(2);
  shell::slide_out(child(canvs1, "Text3"));
  shell::slide_out(child(canvs2, "Text3"));
  co_await wait_seconds(2);
  engine().load_scene(kScene);
}

}  // namespace games::tennis
