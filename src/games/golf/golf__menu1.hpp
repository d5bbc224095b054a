#pragma once
// The start menu's buttons: "button1" plays holes 0 to 4, "button2" holes 5
// to 9, "button3" goes back to the main menu.

#include <array>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Object;
class Rigidbody;
}  // namespace platform

namespace games::golf {

class golf__menu1 : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(golf__menu1)
 public:
  platform::Object* mainCamera = nullptr;
  platform::Object* gameContlor = nullptr;  // the game's control objects
  std::array<platform::Object*, 2> startCouse{};  // first hole of each set
  std::array<platform::Rigidbody*, 2> bol{};      // the balls

  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;

 private:
  platform::Routine waitTime();
  platform::Routine backMain();
  platform::Object* sibling(const char* name) const;
  void start_set(int first_hole, platform::Object* course);
};

}  // namespace games::golf
