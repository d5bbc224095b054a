#pragma once
// On a jump-golf ground piece ("Eath"): the height its shadow lies at, and
// which of the ground shadow trigger's sprites is that shadow.

#include "platform/core/component.hpp"

namespace games::golf {

class jumpGolfColparam : public platform::Component {
  COMPONENT_CLASS(jumpGolfColparam)
 public:
  float hight = 0;
  int A = 0;
};

}  // namespace games::golf
