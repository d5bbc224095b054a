#pragma once
// A slingshot stick of the tug: pulling turns its arrow the opposite way,
// letting go shoots its bullet that way, harder the further the knob was
// pulled. A new shot waits until the bullet's picture went off (it hit
// something, left the view or came to rest).

#include <cstdint>

#include "games/sticks/stick_knob.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace platform

namespace games::sticks {

class stick3 : public stick_knob,
               public platform::PointerDownHandler,
               public platform::PointerUpHandler,
               public platform::DragHandler,
               public platform::EndDragHandler,
               public platform::FreezableControl {
  COMPONENT_CLASS(stick3)
 public:
  static constexpr uint8_t kIdle = 0, kPulling = 1, kReleased = 3, kFlying = 4;

  uint8_t DragSW = kIdle;
  float degree = 0;
  platform::Transform* stick = nullptr;   // the arrow
  platform::Transform* bullet = nullptr;  // a child of the arrow
  platform::Vec2 pos;
  platform::Vec2 GainPos;

  void start() override;
  void update() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  void on_pointer_cancel(const platform::PointerEvent& event) override;

 private:
  platform::Vec2 pull() const;
  void release();
  void end_flight();
  // 90 for the bottom player's arrows, -90 for the top player's, none for another name.
  bool arrow_rest(float& rest) const;
  platform::SpriteRenderer* picture_ = nullptr;
  platform::Rigidbody2D* body_ = nullptr;
};

}  // namespace games::sticks
