#pragma once
// A panel that flashes when shown: it moves in and at once queues its
// move-out, so its animation presets decide how long it stays.

#include "platform/core/component.hpp"

namespace games::puzzle {

class pazul_menu3 : public platform::Component {
  COMPONENT_CLASS(pazul_menu3)
 public:
  void on_enable() override;
};

}  // namespace games::puzzle
