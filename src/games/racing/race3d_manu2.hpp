#pragma once
// The course buttons ("button2_1" course 1, "button2_2" course 2, "button2_3"
// the course last chosen): start a race on the chosen course chain with the
// laps of the last mode menu.

#include <vector>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Object;
}

namespace games::racing {

class racecount;

class race3D_manu2 : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(race3D_manu2)
 public:
  std::vector<racecount*> scrpt;
  platform::Object* couse = nullptr;

  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace games::racing
