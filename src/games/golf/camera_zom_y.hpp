#pragma once
// The height slider's knob: dragged along its track it raises or lowers the
// player's camera above the ball; player 2 drags the other way.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace games::golf {

class houkou;

class CameraZomY : public platform::Component,
                   public platform::BeginDragHandler,
                   public platform::DragHandler,
                   public platform::EndDragHandler {
  COMPONENT_CLASS(CameraZomY)
 public:
  platform::Camera* cam = nullptr;
  float beginPos = 0;       // pointer y at drag begin, canvas units
  float beginTransPos = 0;  // the knob's local y then
  platform::RectTransform* rctTrans = nullptr;  // the knob
  houkou* script = nullptr;

  void on_begin_drag(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
};

}  // namespace games::golf
