/*
 * Runs a basket-tennis match as coroutines that follow the shared phase. updateCorutin shows the
 * rules, sets the phase to play and serves three pairs of balls in rotation; when the phase
 * becomes the sweep it starts updateMoveGoalpost and serves from points on the moving basket. Once
 * the phase leaves the sweep, updateMoveGoalpost starts result, which shows the outcome and
 * reloads the scene. The coroutines poll the phase between short waits, so a change takes effect
 * at the next check, not at once.
 */
#include "games/tennis/goalpost.hpp"

#include "games/tennis/basket_phase.hpp"
#include "games/tennis/basket_rules.hpp"
#include "games/tennis/goalpost_texts.hpp"
#include "games/tennis/tenis2_cpu.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/localized.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::tennis {

using namespace platform;
using shell::variable;

namespace {
uint8_t phase() { return variable::GameStart; }
constexpr float kSweepFar = 1.4f, kSweepNear = 0.7f, kSweepStep = 0.005f;
}  // namespace

void GOALPOST::start() {
  startpos = {220, -80, -225};
  startpos1 = {180, -80, -225};
  start_routine("updateCorutin", updateCorutin());
}

Text* GOALPOST::label(size_t index) const { return index < TXT.size() ? TXT[index] : nullptr; }

void GOALPOST::write_labels(size_t first, std::string_view text) {
  for (size_t i : {first, first + 1})
    if (Text* t = label(i)) t->text = std::string(text);
}

void GOALPOST::launch_ball(Object* b, Rigidbody* body, Vec3 at, Vec3 velocity) {
  if (!b) return;
  // Moved before it is made active, so a hidden ball does not appear or collide where it was left.
  b->transform().set_position(at);
  b->set_active(true);
  if (!body) return;
  body->set_velocity(velocity);
  body->set_use_gravity(true);
  if (auto* sphere = b->get_component<SphereCollider>()) sphere->set_enabled(true);
}

Object* GOALPOST::ball_at(int index) const { return index < static_cast<int>(ball.size()) ? ball[index] : nullptr; }

void GOALPOST::take_bodies(int pair) {
  // A pair is ball i and ball i + 3, so pair 1 is balls 1 and 4. serve uses the bodies stored
  // here, so this has to run first.
  for (int i : {pair, pair + 3})
    if (Object* b = ball_at(i)) ballRid[i] = b->get_component<Rigidbody>();
  // The computer plays the pair's second ball and learns of it before the serve.
  if (variable::VSCOM && CPU) CPU->ball = ball_at(pair + 3);
}

void GOALPOST::serve(int pair, Vec3 from, Vec3 from1, float lateral) {
  // The velocity takes the lateral as an argument, so a D of just two items still serves.
  if (D.size() > 2) D[2] = lateral;
  std::optional<Vec3> velocity = basket::serve_velocity(D, lateral);
  if (!velocity) {
    if (!told_short_serve_) log_warning("GOALPOST: the serve D has fewer than two items; no ball is served");
    told_short_serve_ = true;
    return;
  }
  launch_ball(ball_at(pair), ballRid[pair], from, *velocity);
  launch_ball(ball_at(pair + 3), ballRid[pair + 3], from1, basket::mirrored(*velocity));
}

Vec3 GOALPOST::child_position(const char* name) const {
  Object* child = object().find_child(name);
  // Read at the moment of the serve, so a start point that is a child of the basket gives its
  // place in the sweep; without the child the basket's own position serves.
  return child ? child->transform().position() : transform().position();
}

Routine GOALPOST::wait_while_still(int tenths) {
  // Waits in tenths instead of one long wait, so leaving play cuts it short within about 0.1 s.
  for (int k = 0; k < tenths && phase() == basket_phase::play; ++k) co_await wait_seconds(0.1);
}

Routine GOALPOST::updateCorutin() {
  while (phase() != basket_phase::rules) {
    if (phase() == basket_phase::tutorial) {
      start_routine("tutorial", tutorial());
      stop_routine("updateCorutin");
      co_return;
    }
    co_await wait_seconds(0.2);
  }
  if (auto rules = shell::localized(kRulesText, shell::Langini::Lang)) write_labels(0, *rules);
  co_await wait_seconds(2);
  for (size_t i : {0, 1})
    if (Text* t = label(i)) shell::slide_in(&t->object());
  co_await wait_seconds(2);
  for (size_t i : {0, 1})
    if (Text* t = label(i)) shell::slide_out(&t->object());
  co_await wait_seconds(1);
  // Has to come before the loop below, which runs, and waits, only while the phase is play.
  variable::GameStart = basket_phase::play;
  if (!variable::VSCOM && CPU) CPU->set_enabled(false);

  // A phase change ends the waits but not the pass under way, so that pass still serves its pair,
  // without delay, from the fixed points.
  for (int pair = 0; phase() == basket_phase::play; pair = (pair + 1) % 3) {
    co_await wait_while_still(31);
    take_bodies(pair);
    co_await wait_while_still(6);
    serve(pair, startpos, startpos1, basket::serve_lateral(engine().random()));
  }
  co_await wait_seconds(0.1);
  // Returns at once by itself when the phase is not the sweep.
  start_routine("updateMoveGoalpost", updateMoveGoalpost());
  if (phase() != basket_phase::sweep) {
    co_await wait_seconds(10);
    co_return;
  }
  while (true) {
    for (int pair = 0; pair < 3; ++pair) {
      // Outside the sweep the loop ends at its next wait.
      for (int tenths : {31, 6}) {
        for (int k = 0; k < tenths; ++k) {
          if (phase() != basket_phase::sweep) {
            stop_routine("updateCorutin");
            co_return;
          }
          co_await wait_seconds(0.1);
        }
        // Falls between the two waits: 3.1 s, then the bodies, then 0.6 s to the serve.
        if (tenths == 31) take_bodies(pair);
      }
      serve(pair, child_position("startpos0"), child_position("startpos1"), 0);
    }
    co_await wait_seconds(0.1);
    if (phase() != basket_phase::sweep) {
      co_await wait_seconds(10);
      co_return;
    }
  }
}

Routine GOALPOST::updateMoveGoalpost() {
  if (phase() != basket_phase::sweep) co_return;
  Transform& basket = transform();
  auto step_z = [&basket](float by) {
    Vec3 p = basket.local_position();
    basket.set_local_position({p.x, p.y, p.z + by});
  };
  while (true) {
    for (float target : {kSweepFar, kSweepNear}) {
      bool forward = target == kSweepFar;
      // Tests for passing the target, since steps of 0.005 may never equal it exactly. One way is
      // about 0.7 / 0.005 = 140 steps, or 280 frames, and the phase is not looked at until it is
      // done.
      while (forward ? basket.local_position().z < target : basket.local_position().z > target) {
        step_z(forward ? kSweepStep : -kSweepStep);
        co_await wait_frames(2);
      }
      // The result waits for the end of this pause.
      for (int k = 0; k < 31; ++k) {
        if (phase() != basket_phase::sweep) {
          start_routine("result", result());
          stop_routine("updateMoveGoalpost");
          co_return;
        }
        co_await wait_seconds(0.1);
      }
    }
    if (phase() != basket_phase::sweep) co_return;
  }
}

Routine GOALPOST::result() {
  bool sphere_won = phase() == basket_phase::sphere_won, sphere1_won = phase() == basket_phase::sphere1_won;
  // In any other phase the panels slide in with the texts they already have.
  if (sphere_won || sphere1_won)
    for (auto [index, text] : {std::pair{size_t{2}, sphere_won ? "WIN" : "LOSE"}, {size_t{3}, sphere_won ? "LOSE" : "WIN"}})
      if (index < image.size() && image[index])
        if (auto* t = image[index]->object().get_component<Text>()) t->text = text;
  for (Object* b : ball)
    if (b)
      if (auto* audio = b->get_component<AudioSource>()) audio->set_enabled(false);
  for (Transform* panel : image)
    if (panel) shell::slide_in(&panel->object());
  // Leaves the result on view for 8 s before the scene is loaded anew.
  co_await wait_seconds(8);
  engine().load_scene("tenis2");
}

}  // namespace games::tennis
