#pragma once
// The runner's foot sensor, on an object with a trigger collider that it
// keeps 11 below the runner: the runner stands on ground while the sensor
// overlaps a trigger named "open2". It counts them, so that leaving one
// while still inside another keeps the runner on the ground.

#include "platform/core/component.hpp"

namespace platform {
class Transform;
}

namespace games::figures {

class RPGPLAYER;

class FOOTEARTH : public platform::Component {
  COMPONENT_CLASS(FOOTEARTH)
 public:
  static constexpr float kDrop = 11;

  RPGPLAYER* script = nullptr;
  platform::Transform* Player = nullptr;

  void update() override;
  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

 private:
  int grounds_ = 0;  // "open2" triggers overlapped now
};

}  // namespace games::figures
