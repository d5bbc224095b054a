#pragma once
// A clickable element: calls its listeners, in the order added, on a click
// (press and release over it) while interactable.

#include <functional>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {

class Button : public Component, public PointerClickHandler {
  COMPONENT_CLASS(Button)
 public:
  bool interactable = true;
  std::vector<std::function<void()>> on_click;

  void add_listener(std::function<void()> listener) { on_click.push_back(std::move(listener)); }
  // Calls the listeners as a click would, whatever interactable says.
  void invoke();

  void on_pointer_click(const PointerEvent& event) override;
};

}  // namespace platform
