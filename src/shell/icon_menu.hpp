#pragma once
// Slides its own menu element in before its first frame.

#include "platform/core/component.hpp"

namespace shell {

class iconMenu : public platform::Component {
  COMPONENT_CLASS(iconMenu)
 public:
  void start() override;
};

}  // namespace shell
