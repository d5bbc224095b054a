#pragma once
// Scrolls a menu panel vertically by drags, in fixed steps of 12, with a
// glide after a quick flick. Sits on an element above the panel, so drags
// that start on the panel's buttons scroll too.

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class scrollmenu : public platform::Component,
                   public platform::PointerDownHandler,
                   public platform::BeginDragHandler,
                   public platform::DragHandler,
                   public platform::EndDragHandler {
  COMPONENT_CLASS(scrollmenu)
 public:
  platform::Object* menu = nullptr;  // the panel; only its local y changes
  float moveScreenDistance = 0;      // pointer y at the press
  float currentScreenPoint = 0;      // pointer y at the last drag step
  float distance = 0;
  bool draging = false;
  uint8_t cnt = 0;  // direction of the last step: 0 up, 1 down
  float time = 0;   // seconds the current drag has lasted
  int AA = 0;
  int BB = 0;

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_begin_drag(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;

 private:
  void press(float y);
  float menu_y() const;
  void set_menu_y(float y);
  platform::Routine currentScreenPointUpdate(float A);
  platform::Routine MovingMenu(int B);
};

}  // namespace shell
