#pragma once
// The kart race's follow camera, on each canvas's camera: it sits over the
// kart at an offset that swings, a step a frame, toward the side the kart
// heads for, so the view shows more of the road ahead. It holds still during
// the tutorial's demonstration turn (MatchPoint 21).

#include "platform/core/component.hpp"

namespace platform {
class Object;
}

namespace games::racing {

class camera3D : public platform::Component {
  COMPONENT_CLASS(camera3D)
 public:
  platform::Object* car = nullptr;
  platform::Object* hadl = nullptr;
  float X = 0;  // offset from the kart in world x
  float Y = 0;  // offset from the kart in world z

  void update() override;
};

}  // namespace games::racing
