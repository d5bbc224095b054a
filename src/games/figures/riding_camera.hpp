#pragma once
// The human figure's camera: rides beside the figure at a set height,
// distance and heading, looking at it. Where the heading would carry it past
// an end of the track it swings round the figure, toward a side view, so it
// stays between the end walls and the figure stays in view.

#include "platform/core/component.hpp"

namespace platform {
class Transform;
}

namespace games::figures {

class riding_camera : public platform::Component {
  COMPONENT_CLASS(riding_camera)
 public:
  platform::Transform* rider = nullptr;
  float height = 0;       // over the rider's feet
  float distance = 0;     // from the rider, level
  float heading = 0;      // the camera's Euler y
  float pitch = 0;        // the camera's Euler x, down
  float track_end = 1e9f; // the camera's world z stays within -track_end..track_end

  void late_update() override;
};

}  // namespace games::figures
