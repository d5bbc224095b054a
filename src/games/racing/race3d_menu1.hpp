#pragma once
// The mode menu of the first course, one copy on each of its buttons
// ("button0" tutorial, "button1" 2 laps, "button2" 3 laps, "button3" home):
// sets the laps and the course, slides the menu out and starts both
// canvases' start sequences.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Object;
}

namespace games::racing {

class racecount;

class race3D_menu1 : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(race3D_menu1)
 public:
  std::vector<racecount*> scrpt;  // the start sequences of both canvases
  platform::Object* couse = nullptr;

  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;

  platform::Routine backMain();

  // Set by the first tap on a mode or course button: the menus take no second
  // one while they slide out.
  inline static bool tapTaken = false;

 private:
  platform::Object* sibling(const char* name) const;
};

// What a mode or course tap starts: the menu's background fades, both start
// sequences run and the course is shown.
void start_race(platform::Object& menu_panel, const std::vector<racecount*>& scrpt, platform::Object* couse);

}  // namespace games::racing
