#pragma once
// The start menu of basket tennis, jump golf, one-shot golf and the parkour
// scene, one copy on each button ("button0" tutorial, "button1" start,
// "button3" back) under one panel: a tap writes the running scene's phase and
// counters (tenis2_menu_table), hides what the mode does not need and slides
// the whole menu (the panel's parent) out. The finger pointers "fingar1" and
// "fingar2" sit under the menu's parent.

#include <string_view>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::tennis {

struct Tenis2MenuChoice;

class tenis2Menu : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(tenis2Menu)
 public:
  void on_enable() override;
  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  // Hides the tutorial's finger pointers.
  void setOFF();

  platform::Routine waitTime();

 private:
  platform::Object* sibling(std::string_view name) const;
  void apply(const Tenis2MenuChoice& choice);
  // Set by the first tap: the menu takes no second one while it slides out.
  inline static bool chosen_ = false;
};

}  // namespace games::tennis
