#pragma once
// Holder of the three menu images that `buttonpatch` blinds.

#include "platform/core/component.hpp"

namespace platform {
class Image;
}

namespace shell {

class ButtonImageVariable : public platform::Component {
  COMPONENT_CLASS(ButtonImageVariable)
 public:
  platform::Image* menuButton = nullptr;
  platform::Image* settingButton = nullptr;
  platform::Image* Button1P2P = nullptr;
};

}  // namespace shell
