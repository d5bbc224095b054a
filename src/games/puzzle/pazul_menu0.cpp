/*
 * Stores the chosen difficulty in the shared ko_obj, shows the boards and starts a routine that
 * finishes the change once the buttons have slid away. The tutorial goes straight to play, the two
 * match levels bring up the match-length buttons, and the last button loads the main menu. Each
 * routine waits first, so the slide-out started by the tap has time to run.
 */
#include "games/puzzle/pazul_menu0.hpp"

#include "games/puzzle/ko_obj.hpp"
#include "games/puzzle/image_hits.hpp"
#include "platform/audio/audio_source.hpp"
#include "shell/ui_kit.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"

namespace games::puzzle {

using namespace platform;

namespace {

constexpr const char* kButtons[] = {"button0", "button1", "button2", "button3"};

ko_obj& menu_data(const Component& c) { return *c.object().parent()->get_component<ko_obj>(); }

void show_boards(ko_obj& data) {
  for (Object* board : data.canvs)
    if (board) board->set_active(true);
}

}  // namespace

void pazulMenu0::on_enable() { shell::slide_in(&object()); }

void pazulMenu0::on_pointer_down(const PointerEvent&) {
  Object& parent = *object().parent();
  if (auto* click = parent.get_component<AudioSource>()) click->play();
  for (const char* name : kButtons) set_image_hits(parent.find_child(name), false);
  for (const char* name : kButtons) shell::slide_out(parent.find_child(name));
  shell::slide_out(parent.find_child("Pazul"));

  ko_obj& data = menu_data(*this);
  const std::string& name = object().name();
  if (name == "button0") {
    // Difficulty is set before the boards are activated, so PuzzleBoard::level() already finds it
    // when they wake.
    data.Difficulty = "Tutorial";
    show_boards(data);
    start_routine("TutorialStart", TutorialStart());
  } else if (name == "button1" || name == "button2") {
    // The spelling has to match level_from in rules.cpp; an unknown string gives Level::none.
    data.Difficulty = name == "button1" ? "Nomal" : "Hard";
    show_boards(data);
    start_routine("nextMenu", nextMenu());
  } else if (name == "button3") {
    start_routine("QuitGame", QuitGame());
  }
}

Routine pazulMenu0::TutorialStart() {
  co_await wait_seconds(1.5);
  ko_obj& data = menu_data(*this);
  shell::slide_out(data.BackGround ? &data.BackGround->object() : nullptr);
  for (Object* o : data.obj)
    if (o) o->set_active(true);
  if (data.ca) data.ca->set_active(false);
  stop_routine("TutorialStart");
}

Routine pazulMenu0::nextMenu() {
  co_await wait_seconds(1.5);
  // Activating a button runs pazulMenu::on_enable, which slides it in.
  for (Object* o : menu_data(*this).bt)
    if (o) o->set_active(true);
  stop_routine("nextMenu");
}

Routine pazulMenu0::QuitGame() {
  co_await wait_seconds(1.7);
  engine().load_scene("mainMenu");
  stop_routine("QuitGame");
}

}  // namespace games::puzzle
