/*
 * Runs a jump-golf session as a chain of coroutines that meet in a shared phase byte,
 * variable::GameStart, and in the integer slots read through game_point. GameCon starts in either
 * mode and hands over to Vscon when one player is set. Both await practice(), which goes through
 * the lines and awaits a step routine for each until the phase reads match. A countdown then
 * releases the balls, and a poll with 0.1-second waits looks for the finish. The time scale is
 * changed after practice and put back to 1 before the scene reloads.
 */
#include "games/golf/jump_golf_con.hpp"

#include "games/golf/ball_initialize_golf.hpp"
#include "games/golf/game_point.hpp"
#include "games/golf/jump_golf_rules.hpp"
#include "games/golf/skip_button.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/services/preferences.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "shell/langini.hpp"
#include "shell/short_float.hpp"
#include "shell/ui_kit.hpp"
#include "shell/variable.hpp"

namespace games::golf {

using namespace platform;
using namespace jump;
using shell::variable;

namespace {

// Returns a reference, so assigning to the result changes the phase for whatever else reads
// variable::GameStart.
uint8_t& game_phase() { return variable::GameStart; }
bool one_player() { return variable::VSCOM; }

void set_label(platform::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void JumpGolfCon::start() {
  if (one_player()) Hiscore = prefs().get_float(kBestKey, 0);
  Aud = object().get_component<AudioSource>();
  // Both pads ignore pointer hits until step A of the practice turns them on.
  pad(0, false);
  pad(1, false);
  start_routine("GameCon", GameCon());
}

// A missing object or a missing skipButton counts as not skipped.
bool JumpGolfCon::skip_flag(int i) const {
  Object* o = practiceSkip[static_cast<size_t>(i)];
  auto* skip = o ? o->get_component<skipButton>() : nullptr;
  return skip && skip->practiceSkip;
}

bool JumpGolfCon::skipped() const { return one_player() ? skip_flag(0) : skip_flag(0) && skip_flag(1); }

void JumpGolfCon::say(const std::string& line) {
  set_label(Text[1], line);
  if (!one_player()) set_label(Text[0], line);
}

void JumpGolfCon::pad(int i, bool take_hits) {
  if (Image* image = joystick[static_cast<size_t>(i)]) image->raycast_target = take_hits;
}

void JumpGolfCon::pads(bool take_hits) {
  pad(0, take_hits);
  if (!one_player()) pad(1, take_hits);
}

// Changes only the label and the pads; the phase stays as it is, and practice() moves it to match
// at its next check.
void JumpGolfCon::ready_if_skipped() {
  if (!skipped()) return;
  say(kReady);
  pads(false);
}

// In one-player mode ball 1 is left out, as Vscon has deactivated it. The default drag of -1 keeps
// the current drag, so balls(true) touches gravity alone.
void JumpGolfCon::balls(bool gravity, float drag) {
  for (size_t i = 0; i < Ball.size(); ++i) {
    if (!Ball[i] || (one_player() && i == 1)) continue;
    Ball[i]->set_use_gravity(gravity);
    if (drag >= 0) Ball[i]->set_drag(drag);
  }
}

void JumpGolfCon::play() {
  if (Aud) Aud->play();
}

// For one player panel 0 is passed over, since Vscon has hidden it. Without the picture only the
// Image component is disabled; the object itself still slides in.
void JumpGolfCon::show_result_images(bool picture) {
  for (size_t i = 0; i < panel.size(); ++i) {
    if (!panel[i] || (one_player() && i == 0)) continue;
    Object* image = panel[i]->find_child("Image");
    if (!image) continue;
    if (!picture)
      if (auto* backdrop = image->get_component<Image>()) backdrop->set_enabled(false);
    shell::slide_in(image);
  }
}

Routine JumpGolfCon::GameCon() {
  co_await wait_frames(1);
  while (game_phase() != phase::practice_roll) co_await wait_seconds(0.3);
  // The mode is tested only after the phase has reached practice_roll, so a choice made while this
  // routine was waiting still counts.
  if (one_player()) {
    start_routine("Vscon", Vscon());
    co_return;
  }
  co_await wait_seconds(2);
  balls(true);
  say("JumpGolf");
  co_await wait_seconds(1);
  lines_ = practice_lines(shell::Langini::Lang, false);
  co_await practice();

  engine().time().time_scale = kMatchTimeScale;
  for (Rigidbody* b : Ball)
    if (b) b->set_velocity({});
  // One flag is enough here, while ending the practice early takes both: if only one player
  // skipped and the practice ran to its end, the closing line is still left out. The drag of 300
  // brakes the balls until the countdown sets 0.1.
  if (skip_flag(0) || skip_flag(1)) {
    balls(false, 300);
    co_await wait_seconds(2);
  } else {
    say(lines_[5]);
    balls(false);
    co_await wait_seconds(2);
    co_await wait_seconds(2);
  }

  // Step D compares these slots with 1, so the practice result is cleared before the match.
  set_game_point(slot::goal1, 0);
  set_game_point(slot::goal2, 0);
  pads(true);
  for (const char* count : {"3", "2"}) {
    say(count);
    play();
    co_await wait_seconds(1);
  }
  say("1");
  play();
  co_await wait_seconds(1.05);
  // Gravity returns together with the low drag; until this call the balls have had no gravity
  // since the practice ended.
  balls(true, 0.1f);
  co_await wait_seconds(0.1);
  play();
  say("Start");
  co_await wait_seconds(1);
  say("");

  // Also ends if the phase is changed from elsewhere; the result labels are then left alone unless
  // a player has finished.
  while (game_phase() == phase::match) {
    co_await wait_seconds(0.1);
    uint8_t next = match_check(game_phase(), game_point(slot::start1), game_point(slot::start2));
    if (next != game_phase()) {
      game_phase() = next;
      pads(false);
    }
  }
  const bool player1_won = game_phase() == phase::player1_finished;
  if (player1_won || game_phase() == phase::player2_finished) {
    set_label(resultText[0], player1_won ? "LOSE" : "WIN");
    set_label(resultText[1], player1_won ? "WIN" : "LOSE");
  }
  co_await wait_seconds(0.5);
  show_result_images(true);
  co_await wait_seconds(6);
  // The scale belongs to the engine, not to the scene, so it is reset before the reload.
  engine().time().time_scale = 1;
  engine().load_scene(kScene);
}

Routine JumpGolfCon::Vscon() {
  if (panel[1]) panel[1]->transform().set_local_position({0, -100, 0});
  if (Ball[1]) Ball[1]->object().set_active(false);
  // Player 2's pad is out of play: its knob and the pad it sits on, ring and all.
  if (joystick[1]) {
    joystick[1]->object().set_active(false);
    if (Transform* pad = joystick[1]->transform().parent()) pad->object().set_active(false);
  }
  set_label(Text[1], "JumpGolf");
  if (panel[0]) panel[0]->set_active(false);
  // The ball falls onto the practice ground as both balls do in a race.
  balls(true);
  co_await wait_seconds(1);
  lines_ = practice_lines(shell::Langini::Lang, true);
  co_await practice();

  engine().time().time_scale = kMatchTimeScale;
  if (Ball[0]) Ball[0]->set_velocity({});
  if (!skip_flag(0)) {
    set_label(Text[1], lines_[5]);
    balls(false);
    co_await wait_seconds(2);
  } else {
    balls(false, 300);
  }
  pad(0, true);
  co_await wait_seconds(2);

  set_game_point(slot::goal1, 0);
  for (const char* count : {"3", "2", "1"}) {
    play();
    set_label(Text[1], count);
    co_await wait_seconds(1);
  }
  balls(true, 0.1f);
  // The clock starts as the ball is released, so the time "Start" stays on the label already
  // counts towards the run.
  start_time_ = game_time().time;
  // A ball that dropped into the cup before the clock ran has not finished:
  // it starts from its match start like any other.
  if (game_point(slot::start1) == kFinished) {
    set_game_point(slot::start1, kOnePlayerStart);
    if (auto* placement = Ball[0] ? Ball[0]->object().get_component<BallInitializeGolf>() : nullptr)
      placement->Initialize();
  }
  co_await wait_seconds(0.1);
  play();
  set_label(Text[1], "Start");
  co_await wait_seconds(1);
  set_label(Text[1], "");

  while (game_phase() == phase::match) {
    set_label(timeText, shell::short_float(static_cast<float>(game_time().time - start_time_)));
    // The finish is read first: a ball that drops through the cup and out
    // within one check has finished, its clock does not start again.
    if (game_point(slot::start1) == kFinished) {
      game_phase() = phase::player1_finished;
      pad(0, false);
      break;
    }
    // Setting the slot back to 0 uses up the request; left at 1, it would restart the clock at
    // each check.
    if (game_point(slot::clock_restart) == 1) {
      start_time_ = game_time().time;
      set_game_point(slot::clock_restart, 0);
    }
    co_await wait_seconds(0.1);
  }
  if (game_phase() == phase::player1_finished) {
    // With a start at 12.0 and a finish seen at 40.5, the run is 28.5.
    const float run = static_cast<float>(game_time().time - start_time_);
    set_label(resultText[1], shell::short_float(run));
    set_label(timeText, shell::short_float(run));
    // Hiscore is 0 when nothing is stored, and no run is lower than that, so has_key tells a first
    // run from a slower one.
    if (replaces_best(prefs().has_key(kBestKey), Hiscore, run)) prefs().set_float(kBestKey, run);
    prefs().save();
  }
  co_await wait_seconds(0.5);
  show_result_images(false);
  co_await wait_seconds(6);
  engine().time().time_scale = 1;
  engine().load_scene(kScene);
}

// Each step is awaited to its end before the next line shows. The loop makes one pass more than
// there are steps, and that pass only does the skip check.
Routine JumpGolfCon::practice() {
  constexpr size_t kSteps = 7;
  for (size_t i = 0; i <= kSteps; ++i) {
    // Checked before each step and once more after the last, so a skip
    // during the last step enters the match as an earlier one does.
    if (skipped()) {
      say("");
      pads(false);
      game_phase() = phase::match;
      co_return;
    }
    if (i == kSteps) co_return;
    say(lines_[i]);
    play();
    switch (i) {
      case 0: co_await start_routine("A", A()); break;
      case 1: co_await start_routine("B", B()); break;
      case 5: co_await start_routine("C", C()); break;
      case 6: co_await start_routine("D", D()); break;
      default: co_await start_routine("wait", wait()); break;
    }
  }
}

Routine JumpGolfCon::A() {
  pads(true);
  double timer = 0;
  while (game_phase() == phase::practice_roll) {
    // A skip shows now and takes effect once this step has run its time.
    ready_if_skipped();
    co_await wait_seconds(0.5);
    timer += 0.5;
    // The timer grows by 0.5, so ten rounds give 5.0, which does not pass; the eleventh gives 5.5
    // and moves the phase on.
    if (timer > 5 && game_phase() == phase::practice_roll) game_phase() = phase::practice_jump;
  }
  co_await wait_frames(1);
}

Routine JumpGolfCon::B() { return timed_step(phase::practice_jump, phase::practice_goal); }

Routine JumpGolfCon::C() { return timed_step(phase::practice_jump, phase::practice_goal); }

Routine JumpGolfCon::timed_step(uint8_t from, uint8_t to) {
  double timer = 0;
  while (game_phase() == from) {
    // Returns with the phase still at `from`; practice() sees the same flags on its next pass and
    // sets match.
    if (skipped()) {
      ready_if_skipped();
      co_return;
    }
    co_await wait_seconds(0.5);
    timer += 0.5;
    co_await wait_frames(1);
    if (timer > 5 && game_phase() == from) game_phase() = to;
  }
  co_await wait_frames(1);
}

Routine JumpGolfCon::D() {
  pads(true);
  while (game_phase() == phase::practice_goal) {
    if (skipped()) {
      ready_if_skipped();
      co_return;
    }
    co_await wait_seconds(0.5);
    // With goal1 reached and goal2 not, two players lose pad 0 only and the loop goes on; one
    // player needs goal1 alone.
    const bool goal1 = game_point(slot::goal1) == 1;
    const bool goal2 = game_point(slot::goal2) == 1;
    if (goal1) pad(0, false);
    if (goal2 && !one_player()) pad(1, false);
    if (game_phase() == phase::practice_goal && goal1 && (one_player() || goal2)) game_phase() = phase::match;
  }
}

// Does not look at the skip flags, so a skip made here takes effect only after the full 5 seconds.
Routine JumpGolfCon::wait() { co_await wait_seconds(5); }

}  // namespace games::golf
