/*
 * Runs a two-player match over kCourses courses as one routine, Upd, which start launches and
 * whose timed steps are awaited one after another. A course goes from explanation to play and then
 * sinks; the next one rises and the balls go to its tee, and after the last come the result and
 * the main menu. The steps share the phase in variable::GameStart and the counter slots for ready,
 * used, done and points. CouseNo picks both the tee in Ballpos and the course in couse, so it
 * advances only once the next course has risen.
 */
#include "games/golf/game_con_oneshotgolf.hpp"

#include <string>

#include "games/golf/game_point.hpp"
#include "games/golf/one_shot_golf_rules.hpp"
#include "games/golf/onshotgolf_col.hpp"
#include "games/golf/skip.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;
using namespace one_shot;
using shell::variable;

namespace {

// A reference, so Upd changes the phase by assigning through it. The first explanation phase is
// not set here; Upd waits for it.
uint8_t& game_phase() { return variable::GameStart; }

// Null for a missing object, so one check on the body also covers a missing ball, as replace
// relies on.
Rigidbody* body_of(Object* o) { return o ? o->get_component<Rigidbody>() : nullptr; }

}  // namespace

void GameConOneshotgolf::start() {
  for (Image* pad : JoyStick)
    if (pad) pad->set_enabled(false);
  start_routine("Upd", Upd());
}

// Any number but 1 means player 2. A missing ball leaves col null as well, so a check on col is
// enough before using the ball.
GameConOneshotgolf::Side GameConOneshotgolf::side(int player) const {
  const bool one = player == 1;
  Object* ball = one ? Ball1 : Ball2;
  return {ball,
          one ? shadow1 : shadow2,
          ball ? ball->get_component<OnshotgolfCol>() : nullptr,
          one ? kTeeLayer1 : kTeeLayer2,
          one ? slot::ready1 : slot::ready2,
          one ? slot::used1 : slot::used2,
          one ? 0.1 : 1.0,
          JoyStick[one ? 0 : 1]};
}

Text* GameConOneshotgolf::label(Object* panel, const char* name) const {
  Object* o = panel ? panel->find_child(name) : nullptr;
  return o ? o->get_component<Text>() : nullptr;
}

Skip* GameConOneshotgolf::skip(Object* panel) const {
  Object* o = panel ? panel->find_child("Skip") : nullptr;
  return o ? o->get_component<Skip>() : nullptr;
}

void GameConOneshotgolf::say(const std::string& text) {
  for (Object* panel : {Panel1, Panel2})
    if (Text* t = label(panel, "masseText")) t->text = text;
}

// If Ballpos has no entry for CouseNo, the balls stay where they are but are still shown and
// stopped.
void GameConOneshotgolf::to_tee() {
  const bool known = CouseNo >= 0 && static_cast<size_t>(CouseNo) < Ballpos.size();
  for (int player : {1, 2}) {
    Side s = side(player);
    if (!s.ball) continue;
    s.ball->set_layer(s.tee_layer);
    if (s.shadow) s.shadow->set_layer(s.tee_layer);
    if (known) s.ball->transform().set_position(Ballpos[static_cast<size_t>(CouseNo)]);
    s.ball->set_active(true);
    // A ball that went out as the course ended was never put back: it must
    // not carry its fall onto the next tee.
    if (Rigidbody* body = body_of(s.ball)) {
      body->set_velocity({});
      body->set_angular_velocity({});
    }
  }
}

// Text1 is the panel's own player and Text2 the opponent: at 3 to 1, Panel1 shows 3 and 1, Panel2
// shows 1 and 3.
void GameConOneshotgolf::show_points() {
  const std::string p1 = std::to_string(game_point(slot::points1));
  const std::string p2 = std::to_string(game_point(slot::points2));
  if (Text* t = label(Panel1, "Text1")) t->text = p1;
  if (Text* t = label(Panel2, "Text2")) t->text = p1;
  if (Text* t = label(Panel1, "Text2")) t->text = p2;
  if (Text* t = label(Panel2, "Text1")) t->text = p2;
}

void GameConOneshotgolf::arm_ready_balls() {
  for (int player : {1, 2}) {
    Side s = side(player);
    // A ball put away once its player's balls are used up stays out of play.
    if (!s.col || !s.col->EathTach || !s.ball->active_in_hierarchy()) continue;
    set_game_point(s.ready_slot, 1);
    if (s.pad) s.pad->set_enabled(true);
  }
}

// Undoes the heavy drag and missing gravity that replace leaves on a ball it put away; to_tee does
// not restore them.
void GameConOneshotgolf::balls_play() {
  for (int player : {1, 2}) {
    Side s = side(player);
    if (Rigidbody* body = body_of(s.ball)) {
      body->set_use_gravity(true);
      body->set_angular_drag(0);
      body->set_drag(0);
    }
    if (s.col) s.col->OutBall = false;
  }
}

Routine GameConOneshotgolf::replace(int player) {
  Side s = side(player);
  Rigidbody* body = body_of(s.ball);
  if (!body) co_return;
  s.ball->set_layer(s.tee_layer);
  if (s.shadow) s.shadow->set_layer(s.tee_layer);
  body->set_use_gravity(false);
  // With gravity off, the huge drag holds the ball at the tee until the hold ends.
  body->set_angular_drag(2000);
  body->set_drag(2000);
  if (CouseNo >= 0 && static_cast<size_t>(CouseNo) < Ballpos.size())
    s.ball->transform().set_position(Ballpos[static_cast<size_t>(CouseNo)]);
  s.ball->transform().set_rotation({});
  body->set_velocity({});
  // Out of balls: the ball is hidden and counted in slot::done, and its body stays held until
  // balls_play.
  if (used_up(game_point(s.used_slot))) {
    s.ball->set_active(false);
    add_game_point(slot::done, 1);
    if (s.col) s.col->OutBall = false;
    co_return;
  }
  co_await wait_seconds(s.hold);
  body->set_velocity({});
  s.ball->set_active(true);
  body->set_use_gravity(true);
  body->set_angular_drag(0);
  body->set_drag(0);
  // Left set, the flag would make course_play replace the ball again at its next pass.
  if (s.col) s.col->OutBall = false;
}

Routine GameConOneshotgolf::move_course(Transform* course, bool sinking) {
  if (!course) co_return;
  // Moves by frame count, not by elapsed time, so the duration follows the frame rate.
  for (int frame = 0; frame < kCourseMoveFrames; ++frame) {
    const float step = sinking ? -sink_step(frame) : rise_step(frame);
    course->set_position(course->position() + Vec3{0, step, 0});
    co_await wait_frames(1);
  }
}

// Looks at the balls about once a second and handles the players in turn. With both balls out and
// neither player used up, a pass takes 1 + 0.1 + 1 + 1 = 3.1 seconds before the end checks, so a
// course can overrun kCourseSeconds.
Routine GameConOneshotgolf::course_play() {
  const double started = game_time().time;
  while (game_phase() == phase::play) {
    show_points();
    arm_ready_balls();
    for (int player : {1, 2}) {
      Side s = side(player);
      if (s.col && s.col->OutBall) {
        co_await wait_seconds(1);
        co_await replace(player);
      }
    }
    if (course_over(game_point(slot::used1), game_point(slot::used2))) co_return;
    if (game_time().time - started > kCourseSeconds) {
      // Time is up on this course: the balls still in hand count as used.
      for (int player : {1, 2}) {
        Side s = side(player);
        set_game_point(s.ready_slot, 0);
        if (s.pad) s.pad->set_enabled(false);
        if (used_up(game_point(s.used_slot))) continue;
        // Set before replace, which reads this count to choose between putting the ball away and
        // returning it to play.
        set_game_point(s.used_slot, kBallsPerCourse);
        co_await replace(player);
      }
      co_return;
    }
    co_await wait_seconds(1);
  }
}

void GameConOneshotgolf::show_result() {
  const Captions captions = result_captions(game_point(slot::points1), game_point(slot::points2));
  if (Text* t = label(Panel1, "Image/Text"); t && captions.player1) t->text = *captions.player1;
  if (Text* t = label(Panel2, "Image/Text"); t && captions.player2) t->text = *captions.player2;
  for (Object* panel : {Panel1, Panel2})
    if (Object* image = panel ? panel->find_child("Image") : nullptr) shell::slide_in(image);
}

Routine GameConOneshotgolf::Upd() {
  const auto texts = explanation_texts(shell::Langini::Lang);
  say(texts[1]);
  co_await wait_frames(1);
  CouseNo = 0;
  to_tee();
  if (couse[0]) couse[0]->object().set_active(true);
  while (game_phase() != phase::explanation) co_await wait_seconds(0.06);
  // Kept across courses while elapsed restarts, so a later explanation does not repeat entries
  // already shown.
  int shown = 1;

  while (game_phase() == phase::explanation) {
    set_game_point(slot::done, 0);
    double elapsed = 0;
    Skip* skip1 = skip(Panel1);
    Skip* skip2 = skip(Panel2);
    while (game_phase() == phase::explanation) {
      elapsed += game_time().frame_delta;
      const int entry = explanation_entry(elapsed);
      if (entry == 0) {
        say("");
        for (Skip* s : {skip1, skip2})
          if (s) s->SetActiveFalse();
        game_phase() = phase::play;
      } else if (skip1 && skip1->skip && skip2 && skip2->skip) {
        say("");
        game_phase() = phase::play;
      } else {
        if (entry > shown) {
          shown = entry;
          say(texts[static_cast<size_t>(entry)]);
        }
        co_await wait_frames(1);
      }
    }

    co_await wait_seconds(1);
    balls_play();
    co_await course_play();

    set_game_point(slot::done, 0);
    // couse is indexed unchecked and needs kCourses entries, though an entry may be null.
    Transform* course = couse[static_cast<size_t>(CouseNo)];
    co_await move_course(course, true);
    // Only the used counts are cleared; the points stay for show_result.
    set_game_point(slot::used1, 0);
    set_game_point(slot::used2, 0);
    if (course) course->object().set_active(false);
    // The outer loop runs on only in this phase, so it is set before the next course rises.
    game_phase() = phase::explanation;
    co_await wait_seconds(1);
    if (CouseNo + 1 >= kCourses) break;

    Transform* next = couse[static_cast<size_t>(CouseNo) + 1];
    if (next) next->object().set_active(true);
    co_await move_course(next, false);
    co_await wait_seconds(1);
    ++CouseNo;
    to_tee();
  }

  show_result();
  co_await wait_seconds(7);
  engine().load_scene("mainMenu");
}

}  // namespace games::golf
