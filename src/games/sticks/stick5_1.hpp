#pragma once
// A paddle-ball flipper stick: sliding the knob sideways turns the flipper
// bar; holding the drag draws the striking part back and charges the power
// (0.3, 0.5, then 1), and letting go strikes.

#include <cstdint>

#include "games/sticks/stick_knob.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class BoxCollider2D;
class Transform;
}  // namespace platform

namespace games::sticks {

class stick5_bar;

class stick5_1 : public stick_knob,
                 public platform::DragHandler,
                 public platform::EndDragHandler,
                 public platform::FreezableControl {
  COMPONENT_CLASS(stick5_1)
 public:
  static constexpr uint8_t kIdle = 0, kCharging = 1, kReleased = 2, kStriking = 3;

  platform::Transform* bar = nullptr;        // "stick5_bar" (flipper 1) or "stick5_bar (1)" (flipper 2)
  platform::Transform* smash_bar = nullptr;  // the striking part
  stick5_bar* script = nullptr;
  platform::BoxCollider2D* coll = nullptr;
  uint8_t smash = kIdle;
  float time = 0;  // not used
  float keisuu = 1;
  uint8_t Con = 0;
  float Con1 = 0;

  void start() override;
  void update() override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause drops a charge: no strike, the striking part and the knob go home.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

  // SMASH1 for flipper 1, SMASH2 for flipper 2.
  platform::Routine SMASH(int flipper);

 private:
  float bar_angle() const;
};

}  // namespace games::sticks
