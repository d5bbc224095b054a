#pragma once
// What both top-down sticks share: the fields, the touch point in the pixels
// of the stick's half canvas, the stick's angle and the car turned to face the
// push ("Canvas2", the upper half, turns everything round).

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Object;
}

namespace games::racing {

class top_down_stick : public platform::Component,
                       public platform::PointerDownHandler,
                       public platform::PointerUpHandler,
                       public platform::DragHandler,
                       public platform::EndDragHandler,
                       public platform::FreezableControl {
 public:
  platform::Vec3 screenPoint;  // not used
  platform::Vec3 StartPosition;
  platform::Vec3 TochPosition;
  platform::Object* canvs = nullptr;
  float degree = 0;
  platform::Object* car = nullptr;
  float SpeedDown = 0;  // 10 while the car is in a slow zone
  bool Accel = false;   // a finger drags the stick

  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: the push stops and the stick goes home, as at a release.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

 protected:
  bool on_upper_half() const;
  // Takes the touch point and the stick's angle; only a drag corrects for the upper half.
  void take_touch(platform::Vec2 pointer, bool drag);
  void turn_car() const;
  void return_home();
};

}  // namespace games::racing
