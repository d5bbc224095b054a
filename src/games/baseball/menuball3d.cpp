/*
 * Turns the first accepted tap on a start-menu button into a game mode. on_enable clears the phase
 * and counters shared through variable and unlocks the menu. on_pointer_down then chooses by two
 * names, the tapped object's and the running scene's, and writes the mode's values into the same
 * variables. The tutorial routines go on using this component after the menu has slid out, so it
 * must stay alive until they end.
 */
#include "games/baseball/menuball3d.hpp"

#include "games/baseball/ancestor.hpp"
#include "games/baseball/counters.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/ui_animation.hpp"
#include "platform/ui/image.hpp"
#include "shell/variable.hpp"

namespace games::baseball {

using namespace platform;
using shell::variable;

void menuball3D::on_enable() {
  // The flag is static, so the copies on the buttons share it and it outlives a scene load.
  // Without this reset a menu shown again would refuse each tap.
  chosen_ = false;
  if (scene().name() == kComputerScene) variable::VSCOM = true;
  variable::GameStart = 0;
  variable::GamePoint.assign(10, 0);
  if (auto* slide = object().get_component<UiAnimation>()) slide->move_in(true);
}

Object* menuball3D::sibling(const char* name) const {
  Object* panel = object().parent();
  return panel ? panel->find_child(name) : nullptr;
}

void menuball3D::slide_out(Object* o) const {
  if (!o) return;
  if (auto* slide = o->get_component<UiAnimation>()) slide->move_out(true);
}

void menuball3D::setOFF() {
  for (const char* tag : {"tutorialBall1", "tutorialBall2"})
    if (Object* o = scene().find_with_tag(tag)) o->set_active(false);
  if (Object* root = ancestor(object(), 3))
    for (const char* name : {"fingar1", "fingar2"})
      if (Object* o = root->find_child(name)) o->set_active(false);
}

Routine menuball3D::waitTime() {
  // No caller awaits this routine; after four seconds it stops itself under the name slide_buttons
  // started it with.
  co_await wait_seconds(4);
  stop_routine("waitTime");
}

void menuball3D::pads_take_touches() const {
  Object* root = ancestor(object(), 3);
  for (const char* name : {"joystick", "joystick1"})
    if (Object* pad = root ? root->find_child(name) : nullptr)
      if (auto* image = pad->get_component<Image>()) image->raycast_target = true;
}

void menuball3D::write_baseball_game(int half_innings, bool hide_tutorial_ball) {
  variable::GameStart = 1;
  variable::GamePoint = new_game_counters(half_innings);
  if (Object* shadow = scene().find("tutorialShadow")) shadow->set_active(false);
  if (hide_tutorial_ball)
    if (Object* b = scene().find("tutorialBall")) b->set_active(false);
}

void menuball3D::on_pointer_down(const PointerEvent&) {
  const std::string& running = scene().name();
  bool two_players = running == kTwoPlayerScene || running == kTwoPlayerSceneAfterTutorial;
  const std::string& name = object().name();
  // The tutorial would start a game with no innings in the versus-computer scene.
  if (chosen_ || (name == "button0" && running == kComputerScene)) return;
  // Set after the refusal above, so a refused tap on "button0" leaves the other buttons usable.
  chosen_ = true;
  if (Object* text = sibling("Text")) text->set_active(false);
  // A button could still be hit on its way out, so its image stops taking touches before the slide
  // starts.
  for (const char* b : {"button0", "button1", "button3"})
    if (Object* o = sibling(b))
      if (auto* image = o->get_component<Image>()) image->raycast_target = false;
  auto slide_buttons = [this] {
    for (const char* b : {"button0", "button1", "button3"}) slide_out(sibling(b));
    start_routine("waitTime", waitTime());
  };
  if (name == "button0") {
    slide_buttons();
    if (running == "3dBallGame") {
      start_routine("tutorial", tutorial());
      variable::GameStart = 10;
      variable::GamePoint = {10};
    }
    if (two_players) {
      variable::GameStart = phase::tutorial;
      start_routine("tutorialBaseball", tutorialBaseball());
      variable::GamePoint.assign(10, 0);
      variable::GamePoint[0] = 10;
    }
  } else if (name == "button1" || name == "button2") {
    bool short_match = name == "button1";
    if (running == "3dBallGame" || running == "tenis2") setOFF();
    slide_buttons();
    if (running == "3dBallGame") {
      variable::GameStart = 1;
      variable::GamePoint = {short_match ? 7 : 10, 0, 0};
      pads_take_touches();
    }
    if (running == "tenis2") {
      variable::GameStart = 99;
      // The two matches differ in length as well as in value, {0, 0} against {10, 0, 0}, so a
      // reader of the third counter has to test the size first.
      variable::GamePoint = short_match ? std::vector<int>{0, 0} : std::vector<int>{10, 0, 0};
    }
    // "button1" passes 6 and hides "tutorialBall"; "button2" passes 10 and leaves that ball as it
    // is.
    if (two_players || running == kComputerScene) write_baseball_game(short_match ? 6 : 10, short_match);
    if (running == kComputerScene) slide_out(sibling("Text"));
  } else if (name == "button3") {
    engine().load_scene("mainMenu");
  }
  slide_out(ancestor(object(), 2));
}

}  // namespace games::baseball
