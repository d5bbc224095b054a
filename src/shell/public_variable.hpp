#pragma once
// Holder on the main menu's first game button: the language window and the review prompt.

#include "platform/core/component.hpp"

namespace shell {

class publicVariable : public platform::Component {
  COMPONENT_CLASS(publicVariable)
 public:
  platform::Object* A = nullptr;       // the language window
  platform::Object* review = nullptr;  // the review prompt
};

}  // namespace shell
