#pragma once
// The parkour runner's stick, on its knob: the knob follows the pointer up
// to 70 reference pixels of a 1920-pixel-wide screen, and past a dead zone
// of 65 its offset is the output `houkou`, so the stick works as a
// direction pad with a nearly constant push. The knob's parent carries the
// stick's canvas, which it scales by the screen's width.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class RectTransform;
}

namespace games::figures {

class RPGJOYSTICK : public platform::Component,
                    public platform::PointerDownHandler,
                    public platform::PointerUpHandler,
                    public platform::DragHandler,
                    public platform::EndDragHandler,
                    public platform::FreezableControl {
  COMPONENT_CLASS(RPGJOYSTICK)
 public:
  platform::Vec2 houkou;  // reference pixels; (0, 0) inside the dead zone
  float radius = 0;       // screen pixels
  float dedZone = 0;      // screen pixels
  platform::Vec3 StartPosition;
  platform::Vec3 TochPosition;
  float degree = 0;
  platform::RectTransform* rect = nullptr;
  float ScaleMagnification = 1;  // screen width / 1920
  float ScaleBairitu = 1;        // 1920 / screen width
  bool Drag = false;

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  // The pause: the runner's push stops and the knob goes home.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

 private:
  void place_knob(platform::Vec2 pointer);
  void knob_home();
};

}  // namespace games::figures
