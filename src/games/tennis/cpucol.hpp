#pragma once
// The computer's reach trigger around its player: notes when the ball arrives.

#include "platform/core/component.hpp"

namespace platform {
class Collider;
}

namespace games::tennis {

class CPUCOL : public platform::Component {
  COMPONENT_CLASS(CPUCOL)
 public:
  bool attack = false;
  platform::Collider* col = nullptr;

  void start() override;
  void on_trigger_enter(platform::Collider& other) override;
  void colON();
  void colOFF();
};

}  // namespace games::tennis
