#pragma once
// The human figure's pad, on its knob: a sideways drag past the dead zone
// sets the figure's speed along world z (left of rest forward, right back,
// 60 at the knob's full travel); the figure keeps it after the release, and
// the knob snaps home one frame later. `L` and `R` drive the figure at a
// fixed speed for as long as it exists; nothing in the scene starts them.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class RectTransform;
class Transform;
}  // namespace platform

namespace games::figures {

class Contror : public platform::Component,
                public platform::DragHandler,
                public platform::EndDragHandler,
                public platform::FreezableControl {
  COMPONENT_CLASS(Contror)
 public:
  platform::Vec3 StartPosition;
  float degree = 0;  // from the knob toward its rest
  platform::RectTransform* rect = nullptr;
  platform::Transform* Human = nullptr;  // the figure, with its rigid body
  platform::Vec3 TochPosition;
  float radius = 0;              // screen pixels
  float radius4 = 0;             // the dead zone, on the pointer's distance
  float ScaleMagnification = 1;  // screen height / 1920
  float ScalePower = 1;          // 1920 / screen height
  bool Move = false;

  void start() override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: the knob goes home at once; the figure keeps its speed, as after a release.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

  platform::Routine wait();
  platform::Routine L();
  platform::Routine R();

 private:
  platform::Routine drive(float speed);
};

}  // namespace games::figures
