#pragma once
// A corner zone: a kart inside it has the higher corner drag.

#include "platform/core/component.hpp"

namespace games::racing {

class cornormeshcol : public platform::Component {
  COMPONENT_CLASS(cornormeshcol)
 public:
  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;
};

}  // namespace games::racing
