#pragma once
// A steering handle for a vehicle driven by a constant force, the wheel's
// variant: while dragged it turns toward the finger, turns the vehicle to
// the matching heading and drives it with a fixed engine force. Its grip
// (joystickSnaiperTotte) hands it the drag events.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Object;
class RectTransform;
class Transform;
struct PointerEvent;
}  // namespace platform

namespace games::racing {

class joystickSnaiperTotte;

class joystickSnaiper : public platform::Component {
  COMPONENT_CLASS(joystickSnaiper)
 public:
  platform::Vec3 StartPosition;
  float degree = 0;
  platform::RectTransform* rect = nullptr;
  platform::Transform* control = nullptr;
  joystickSnaiperTotte* scrpt = nullptr;
  platform::Object* car = nullptr;

  void start() override;
  void Draging(const platform::PointerEvent& data);
  void EndDraging(const platform::PointerEvent& ped);
};

}  // namespace games::racing
