#pragma once
// Puts an object back at the world origin when a drag on this element ends.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class riset : public platform::Component, public platform::DragHandler, public platform::EndDragHandler {
  COMPONENT_CLASS(riset)
 public:
  platform::Object* A = nullptr;

  void on_drag(const platform::PointerEvent&) override {}
  void on_end_drag(const platform::PointerEvent& event) override;
};

}  // namespace shell
