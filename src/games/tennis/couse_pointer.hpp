#pragma once
// The course objects of jump golf, under the start menu's panel; the menu
// hides the first in one-player mode.

#include <vector>

#include "platform/core/component.hpp"

namespace games::tennis {

class cousePointer : public platform::Component {
  COMPONENT_CLASS(cousePointer)
 public:
  std::vector<platform::Object*> couse;
};

}  // namespace games::tennis
