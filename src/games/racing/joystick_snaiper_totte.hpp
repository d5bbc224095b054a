#pragma once
// The grip of the steering handle: takes the drag events and hands them on.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::racing {

class joystickSnaiper;

class joystickSnaiperTotte : public platform::Component,
                             public platform::DragHandler,
                             public platform::EndDragHandler,
                             public platform::FreezableControl {
  COMPONENT_CLASS(joystickSnaiperTotte)
 public:
  joystickSnaiper* scrpt = nullptr;

  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause ends the drag: the engine is cut.
  void on_pointer_cancel(const platform::PointerEvent& event) override;
};

}  // namespace games::racing
