#pragma once
// Turns a camera about its y axis by a horizontal drag.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Camera;
}

namespace shell {

class screenTachControl : public platform::Component, public platform::BeginDragHandler, public platform::DragHandler {
  COMPONENT_CLASS(screenTachControl)
 public:
  platform::Camera* cam = nullptr;
  float x = 0;          // pointer x at the start of the drag
  float X = 0;          // the turn, in degrees
  float BeginRote = 0;  // the camera's y angle at the start of the drag

  void on_begin_drag(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
};

}  // namespace shell
