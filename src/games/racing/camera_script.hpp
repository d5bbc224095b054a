#pragma once
// The top-down race's follow camera: the kart camera's twin for a car of the
// plane ("car1" or "car2"), heading by its z angle, with smaller steps and
// offsets. Place it on the camera of each player's view and set car.

#include "platform/core/component.hpp"

namespace platform {
class Object;
}

namespace games::racing {

class camera_script : public platform::Component {
  COMPONENT_CLASS(camera_script)
 public:
  platform::Object* car = nullptr;
  float X = 0;  // offset from the car in world x
  float Y = 0;  // offset from the car in world y

  void update() override;
};

}  // namespace games::racing
