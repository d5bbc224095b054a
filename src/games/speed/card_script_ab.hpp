#pragma once
// A centre pile ("A" or "B"): holds the value of its top card.

#include "games/speed/rules.hpp"
#include "platform/core/component.hpp"

namespace games::speed {

class cardScriptAB : public platform::Component {
  COMPONENT_CLASS(cardScriptAB)
 public:
  int NowNum = kEmpty;
};

}  // namespace games::speed
