#pragma once
// Widens the panel it sits on each time the panel is shown: after `wait`
// seconds its x scale grows by 0.05 every 0.03 s, then settles at 1.

#include "platform/core/component.hpp"

namespace games::speed {

class cardGameManuBack : public platform::Component {
  COMPONENT_CLASS(cardGameManuBack)
 public:
  float wait = 0;  // game seconds before the widening

  void on_enable() override;
  platform::Routine MmenuBack();
};

}  // namespace games::speed
