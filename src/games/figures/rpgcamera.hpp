#pragma once
// The runner's camera: keeps over the object tagged "Player" in world x and
// z, at its own height and turn.

#include "platform/core/component.hpp"

namespace platform {
class Transform;
}

namespace games::figures {

class RPGCAMERA : public platform::Component {
  COMPONENT_CLASS(RPGCAMERA)
 public:
  platform::Transform* RPGPLAYER = nullptr;

  void start() override;
  void update() override;
};

}  // namespace games::figures
