#pragma once
// Scales the canvas on its object by the screen height against baseScale, and asks for 60 frames a second.

#include "platform/core/component.hpp"

namespace shell {

class CavsScaler : public platform::Component {
  COMPONENT_CLASS(CavsScaler)
 public:
  float baseScale = 1920;

  void on_enable() override;
};

}  // namespace shell
