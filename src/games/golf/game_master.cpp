/*
 * Keeps mini golf's state in static fields, registered by name, and moves play between players and
 * holes. ChangePlayer() picks the next player and starts one of two routines: changeWaitTime()
 * swaps the turn objects, and changeCouse() runs once both players have holed out. The hole change
 * shows the summaries, then either stops at the end-of-set panel or swaps the course with the
 * balls switched off. The strokes over par must be worked out and handed to honour() before
 * reset_strokes() clears them.
 */
#include "games/golf/game_master.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/core/state_registry.hpp"
#include "platform/physics3d/colliders.hpp"
#include "platform/physics3d/rigidbody.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "shell/ui_kit.hpp"

namespace games::golf {

using namespace platform;

int GameMaster::cousNo = 0;
uint8_t GameMaster::NowPlayerNo = 1;
int GameMaster::Player1ShotNum = 0;
int GameMaster::Player2ShotNum = 0;
int GameMaster::Player1Score = 0;
int GameMaster::Player2Score = 0;
bool GameMaster::Player1end = false;
bool GameMaster::Player2end = false;
int GameMaster::parshotNum = 0;
int GameMaster::ThisHoleShot1 = 0;
int GameMaster::ThisHoleShot2 = 0;

REGISTER_STATE("GameMaster.cousNo", GameMaster::cousNo);
REGISTER_STATE("GameMaster.NowPlayerNo", GameMaster::NowPlayerNo);
REGISTER_STATE("GameMaster.Player1ShotNum", GameMaster::Player1ShotNum);
REGISTER_STATE("GameMaster.Player2ShotNum", GameMaster::Player2ShotNum);
REGISTER_STATE("GameMaster.Player1Score", GameMaster::Player1Score);
REGISTER_STATE("GameMaster.Player2Score", GameMaster::Player2Score);
REGISTER_STATE("GameMaster.Player1end", GameMaster::Player1end);
REGISTER_STATE("GameMaster.Player2end", GameMaster::Player2end);
REGISTER_STATE("GameMaster.parshotNum", GameMaster::parshotNum);

namespace {

Text* label_of(Object* parent, const char* name) {
  Object* o = parent ? parent->find_child(name) : nullptr;
  return o ? o->get_component<Text>() : nullptr;
}

void set_text(Object* parent, const char* name, const std::string& text) {
  if (Text* t = label_of(parent, name)) t->text = text;
}

void set_active(Object* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

// Static fields outlive the scene's objects, so an earlier set's totals would otherwise carry
// over. cousNo is left alone: the caller sets the first hole.
void GameMaster::NewSet() {
  Player1ShotNum = Player2ShotNum = 0;
  Player1Score = Player2Score = 0;
  Player1end = Player2end = false;
  ThisHoleShot1 = ThisHoleShot2 = 0;
  NowPlayerNo = 1;
}

void GameMaster::awake() { engine().time().target_frame_rate = 30; }

bool GameMaster::ChangePlayer(int ThisPlayerNo) {
  // Set before either routine starts, because changeWaitTime() reads it to decide whose objects to
  // show.
  NowPlayerNo = static_cast<uint8_t>(next_player(ThisPlayerNo, Player1end, Player2end));
  if (Player1end && Player2end) {
    start_routine("changeCouse", changeCouse());
    return true;
  }
  start_routine("changeWaitTime", changeWaitTime());
  return false;
}

void GameMaster::show_objects(int player, int from, int to, bool on) {
  for (int i = from; i <= to; ++i) set_active(objects_of(player)[i], on);
}

void GameMaster::set_turn_marker(int player, bool on) {
  Object* marker = objects_of(player)[2];
  if (Image* image = marker ? marker->get_component<Image>() : nullptr) image->set_enabled(on);
}

Routine GameMaster::changeWaitTime() {
  // Hiding one side and showing the other in full also works when the same player goes on, as the
  // result does not depend on who played last.
  int other = NowPlayerNo == 1 ? 2 : 1;
  show_objects(other, 0, kPlayerObjects - 1, false);
  show_objects(NowPlayerNo, 0, kPlayerObjects - 1, true);
  set_turn_marker(NowPlayerNo, true);
  co_await wait_seconds(1.5);
}

void GameMaster::lightVector3(int A) {
  if (!lightComponent) return;
  // When light_euler() has no angles for A, the light keeps its present ones.
  if (auto euler = light_euler(A)) lightComponent->transform().set_euler_angles(*euler);
}

void GameMaster::reset_strokes() {
  Player1ShotNum = Player2ShotNum = 0;
  ThisHoleShot1 = ThisHoleShot2 = 0;
}

// Gravity and collider go together: a ball with its collider off but gravity on would fall through
// the course during the swap.
void GameMaster::set_balls_live(bool on) {
  for (Object* b : {ball, ball1}) {
    if (!b) continue;
    if (auto* body = b->get_component<Rigidbody>()) body->set_use_gravity(on);
    if (auto* collider = b->get_component<SphereCollider>()) collider->set_enabled(on);
  }
}

void GameMaster::set_summary_images(bool on) {
  for (int i = 0; i < 2; ++i)
    if (Image* image = ResultUI[i] ? ResultUI[i]->get_component<Image>() : nullptr) image->set_enabled(on);
}

Routine GameMaster::changeCouse() {
  show_objects(1, 3, 6, false);
  show_objects(2, 3, 6, false);
  // With par 3, four strokes give 1 and two strokes give -1. The values must survive until
  // honour() has read them, and reset_strokes() clears them too.
  ThisHoleShot1 = Player1ShotNum - parshotNum;
  ThisHoleShot2 = Player2ShotNum - parshotNum;
  bool last = last_hole_of_set(cousNo);
  for (int i = 0; i < 2; ++i) {
    set_active(ResultUI[i], true);
    set_text(ResultUI[i], "Text3", "Total  SCORE : " + std::to_string(Score(i + 1)));
    if (auto* anim = ResultUI[i] ? ResultUI[i]->get_component<UiAnimation>() : nullptr)
      anim->fade_out_delay = last ? 15.0f : 5.0f;
  }
  set_summary_images(false);
  for (Object* banner : holeoutText) {
    set_active(banner, last);
    if (last && banner) {
      shell::slide_in(banner);
      shell::slide_out(banner);
    }
  }
  for (int i = 0; i < 2; ++i) {
    shell::slide_in(ResultUI[i]);
    shell::slide_out(ResultUI[i]);
  }

  if (last) {
    // The scores are passed in swapped order, so each panel tells the result from its own player's
    // side.
    set_text(ResultUI[0], "Text2", set_result(Player1Score, Player2Score));
    set_text(ResultUI[1], "Text2", set_result(Player2Score, Player1Score));
    set_summary_images(true);
    co_await wait_seconds(5);
    reset_strokes();
    set_active(ResultUI[2], true);
    // The set ends here with cousNo and both hole-out flags unchanged; NewSet() clears the flags
    // before another set.
    co_return;
  }

  co_await wait_seconds(0.5);
  set_summary_images(true);
  co_await wait_seconds(1);
  set_active(player1[0], false);
  set_active(player2[0], false);
  co_await wait_seconds(1.5);
  Player1end = Player2end = false;
  // Switched off before the old course is hidden, so the balls neither drop nor collide while both
  // are placed on the same tee point.
  set_balls_live(false);
  co_await wait_seconds(1);

  for (int player : {1, 2}) {
    Object* info = objects_of(player)[4];
    set_text(info, "shot", "Shot : 0");
    set_text(info, "score", "SCORE : " + std::to_string(Score(player)));
  }
  set_active(couse[cousNo], false);
  // Hides the old hole, then advances the index for the light and the new hole. The early return
  // above is what keeps cousNo from running past the last hole.
  ++cousNo;
  lightVector3(cousNo);
  set_active(couse[cousNo], true);
  for (Object* b : {ball, ball1}) {
    if (!b) continue;
    b->transform().set_position(kTee);
    // A ball still rolling in the cup must not carry on from the tee.
    if (auto* body = b->get_component<Rigidbody>()) body->set_velocity({});
  }
  // Runs before reset_strokes() below, while this hole's results are still there to compare.
  NowPlayerNo = static_cast<uint8_t>(honour(ThisHoleShot1, ThisHoleShot2, Player1Score, Player2Score, NowPlayerNo));
  int first = NowPlayerNo, second = first == 1 ? 2 : 1;
  show_objects(second, 0, kPlayerObjects - 1, false);
  // The first player gets only the shot pad and name plate at first; the marker, camera, labels
  // and sliders follow after the wait.
  show_objects(first, 0, 1, true);
  co_await wait_seconds(1.5);

  set_active(objects_of(first)[2], true);
  set_turn_marker(first, true);
  show_objects(first, 3, 6, true);
  reset_strokes();
  set_balls_live(true);
  for (int i = 0; i < 2; ++i) {
    set_active(ResultUI[i], false);
    // Full alpha and the origin give the next hole's summary the same starting state, whatever
    // this one's animation left behind.
    if (Image* image = ResultUI[i] ? ResultUI[i]->get_component<Image>() : nullptr) image->set_alpha(1);
    if (ResultUI[i]) ResultUI[i]->transform().set_local_position({0, 0, 0});
  }
}

}  // namespace games::golf
