#pragma once
// A basket-tennis player's pad, sideways only: dragging sets `houkou` (the
// knob's offset from rest), which slides the player; letting go swings.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class RectTransform;
}

namespace games::tennis {

class tenisplayer2;

class joystickTenis2 : public platform::Component,
                       public platform::PointerDownHandler,
                       public platform::PointerUpHandler,
                       public platform::DragHandler,
                       public platform::EndDragHandler,
                       public platform::FreezableControl {
  COMPONENT_CLASS(joystickTenis2)
 public:
  platform::Vec2 houkou;
  float radius = 0;
  platform::Vec3 StartPosition;
  platform::Vec2 TochPosition;
  tenisplayer2* scriptTenisPlayer = nullptr;
  platform::RectTransform* rect = nullptr;
  float ScaleMagnification = 1;

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: the player stops, no swing.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

  platform::Routine StratEnable();

 private:
  // Puts the knob at the point, at most `radius` from rest; its offset.
  platform::Vec2 place_knob(platform::Vec2 at);
  void rest();
};

}  // namespace games::tennis
