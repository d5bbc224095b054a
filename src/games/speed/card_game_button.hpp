#pragma once
// A button that loads the scene named in the scene data, after its panel's click.

#include <string>

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace games::speed {

class cardGameButton : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(cardGameButton)
 public:
  std::string strg;  // the scene to load

  void on_pointer_down(const platform::PointerEvent& event) override;
};

}  // namespace games::speed
