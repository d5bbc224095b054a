/*
 * Handles a tap on one of the match buttons and runs the countdown. The object's name selects the
 * branch and the scene's name selects the game: the reflex race hands over to its own tutorial or
 * boards, while the puzzle stores a match length in the shared ko_obj. StartGame then works
 * through that ko_obj in timed steps, revealing objects, writing labels, sliding out the backdrop
 * and finally removing the cover.
 */
#include "games/puzzle/pazul_menu.hpp"

#include <string>

#include "games/puzzle/ko_obj.hpp"
#include "games/puzzle/image_hits.hpp"
#include "games/reflexes/reflexes_con.hpp"
#include "games/reflexes/reflexstutorial.hpp"
#include "platform/audio/audio_source.hpp"
#include "shell/ui_kit.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace games::puzzle {

using namespace platform;

namespace {

constexpr const char* kButtons[] = {"bt1", "bt2", "bt3"};
constexpr const char* kReflexScene = "Reflexes";
constexpr const char* kCount[] = {"3", "2", "1"};

// Needs the button to be a direct child of the object that carries ko_obj; neither step is checked
// for null.
ko_obj& menu_data(const Component& c) { return *c.object().parent()->get_component<ko_obj>(); }

void set_labels(ko_obj& data, const std::string& value) {
  for (Text* label : data.text)
    if (label) label->text = value;
}

void play_label_sound(Text* label) {
  if (auto* sound = label ? label->object().get_component<AudioSource>() : nullptr) sound->play();
}

}  // namespace

void pazulMenu::on_enable() { shell::slide_in(&object()); }

void pazulMenu::on_pointer_down(const PointerEvent&) {
  Object& parent = *object().parent();
  ko_obj& data = menu_data(*this);
  if (auto* click = parent.get_component<AudioSource>()) click->play();
  // Taps are turned off on the whole menu first, so a second tap during the slide-out cannot start
  // another routine.
  for (const char* name : kButtons) set_image_hits(parent.find_child(name), false);

  const std::string& name = object().name();
  if (name != "bt1" && name != "bt2" && name != "bt3") return;
  shell::slide_out(&object());
  for (const char* other : kButtons)
    if (name != other) shell::slide_out(parent.find_child(other));
  const bool reflexes = scene().name() == kReflexScene;

  if (name == "bt1") {
    if (reflexes) {
      shell::slide_out(parent.find_child("icon"));
      Object* tutorial = parent.find_child("Tutorial");
      // The tutorial runs as a routine of its own component; the shared StartGame countdown is not
      // started on this path.
      if (auto* script = tutorial ? tutorial->get_component<reflexes::Reflexstutorial>() : nullptr)
        script->start_routine("tutorial", script->tutorial());
      shell::slide_out(data.BackGround ? &data.BackGround->object() : nullptr);
      return;
    }
    data.matchPoint = 1;
    start_routine("StartGame", StartGame());
  } else if (name == "bt2") {
    if (reflexes) {
      shell::slide_out(parent.find_child("icon"));
      std::vector<Object*> boards = scene().find_all_with_tag("canvas");
      for (size_t i = 0; i < boards.size() && i < 2; ++i)
        if (auto* con = boards[i]->get_component<reflexes::ReflexesCon>())
          con->start_routine("GameStart", con->GameStart());
    } else {
      // Read later by StartGame for the caption, here "3point Match".
      data.matchPoint = 3;
    }
    start_routine("StartGame", StartGame());
  } else {
    start_routine("QuitGame", QuitGame());
  }
}

Routine pazulMenu::QuitGame() {
  co_await wait_seconds(3);
  engine().load_scene("mainMenu");
}

// From the tap, the caption appears after 2 s, the numbers from 4 s at 0.8 s intervals, "Start" at
// 6.4 s, and the cover goes at 7.4 s.
Routine pazulMenu::StartGame() {
  ko_obj& data = menu_data(*this);
  co_await wait_seconds(1);
  for (Object* o : data.obj)
    if (o) o->set_active(true);
  co_await wait_seconds(1);
  set_labels(data, scene().name() == kReflexScene ? std::string("ready")
                                                  : std::to_string(data.matchPoint) + "point Match");
  co_await wait_seconds(2);
  for (const char* count : kCount) {
    play_label_sound(data.text[0]);
    set_labels(data, count);
    co_await wait_seconds(0.8);
  }
  play_label_sound(data.text[1]);
  set_labels(data, "Start");
  shell::slide_out(data.BackGround ? &data.BackGround->object() : nullptr);
  co_await wait_seconds(1);
  if (data.ca) data.ca->set_active(false);
  stop_routine("StartGame");
}

}  // namespace games::puzzle
