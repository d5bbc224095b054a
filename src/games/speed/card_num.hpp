#pragma once
// A card marker that scenes may place; it has no behaviour.

#include "platform/core/component.hpp"

namespace games::speed {

class cardNum : public platform::Component {
  COMPONENT_CLASS(cardNum)
};

}  // namespace games::speed
