#pragma once
// A duel cannon's stick: pulling aims the barrel the opposite way, letting go
// fires the bullet along it; the bullet flies 0.1 a frame until it is 3 out.
// stick1 is player 1's (barrel up at rest), stick2 player 2's (barrel down).

#include <cstdint>

#include "games/sticks/stick_knob.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Transform;
}

namespace games::sticks {

class stick1 : public stick_knob,
               public platform::PointerDownHandler,
               public platform::PointerUpHandler,
               public platform::DragHandler,
               public platform::EndDragHandler,
               public platform::FreezableControl {
  COMPONENT_CLASS(stick1)
 public:
  static constexpr uint8_t kIdle = 0, kAiming = 1, kFlying = 3;

  uint8_t DragSW = kIdle;
  float degree = 0;
  platform::Transform* stick = nullptr;   // the barrel
  platform::Transform* bullet = nullptr;  // "bullet1" or "bullet2", a child of the barrel

  void start() override;
  void update() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  void on_pointer_cancel(const platform::PointerEvent& event) override;

 protected:
  float idle_degree = 90;
};

class stick2 : public stick1 {
  COMPONENT_CLASS(stick2)
 public:
  stick2() { idle_degree = -90; }
};

}  // namespace games::sticks
