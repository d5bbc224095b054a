#pragma once
// The generic scene button: loads the scene named in the scene data.

#include <string>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace shell {

class button : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(button)
 public:
  std::string GameName;

  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace shell
