#pragma once
// The zoom slider's knob: dragged along its track it sets the orthographic
// size of the player's camera; player 2, across the table, drags the other way.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Camera;
}

namespace games::golf {

class houkou;

class cameraZoom : public platform::Component,
                   public platform::BeginDragHandler,
                   public platform::DragHandler,
                   public platform::EndDragHandler {
  COMPONENT_CLASS(cameraZoom)
 public:
  platform::Camera* cam = nullptr;
  float beginPos = 0;       // pointer x at drag begin, canvas units
  float beginTransPos = 0;  // the knob's local x then
  houkou* script = nullptr;

  void on_begin_drag(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
};

}  // namespace games::golf
