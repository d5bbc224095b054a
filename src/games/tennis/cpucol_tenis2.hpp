#pragma once
// The computer's reach trigger beside "play1": notes a "Sphere1" coming in, so
// the computer swings at it. Live only in one-player mode.

#include "platform/core/component.hpp"

namespace platform {
class Collider;
}

namespace games::tennis {

class CPUCOLtenis2 : public platform::Component {
  COMPONENT_CLASS(CPUCOLtenis2)
 public:
  bool attack = false;
  platform::Collider* col = nullptr;

  void start() override;
  void on_trigger_enter(platform::Collider& other) override;
  void colON();
  void colOFF();

  platform::Routine Startwait();
};

}  // namespace games::tennis
