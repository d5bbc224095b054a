#pragma once
// A paddle-ball player's paddle stick: while touched and pulled past 29 it
// moves the paddle a fixed step a frame in one of eight directions, within
// the player's half.

#include <cstdint>
#include <string>

#include "games/sticks/stick_knob.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Rigidbody2D;
}

namespace games::sticks {

class stick5 : public stick_knob,
               public platform::PointerDownHandler,
               public platform::PointerUpHandler,
               public platform::DragHandler,
               public platform::EndDragHandler,
               public platform::FreezableControl {
  COMPONENT_CLASS(stick5)
 public:
  float force = 0;
  platform::Rigidbody2D* charSelf = nullptr;
  float degree = 0;
  bool MoveOn = false;
  std::string HOUKOU;
  uint8_t Con = 0;  // 1 on "stick5" (player 1), 2 on "stick5 (1)" (player 2)

  void start() override;
  void update() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  void on_pointer_cancel(const platform::PointerEvent& event) override;

 private:
  void hold(const platform::PointerEvent& event);
  void let_go();
};

}  // namespace games::sticks
