#pragma once
// Hides its parent panel 5.6 s after it is shown, with the wipe's reload.

#include "platform/core/component.hpp"

namespace games::puzzle {

class menuBack1 : public platform::Component {
  COMPONENT_CLASS(menuBack1)
 public:
  void on_enable() override;
  platform::Routine MmenuBack();
};

}  // namespace games::puzzle
