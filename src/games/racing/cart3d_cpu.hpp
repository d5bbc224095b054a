#pragma once
// The computer driver of "raceCarGreen1" in one-player mode, on its waypoint
// marker "CPU": from "Go" on it pushes its kart with the force the course
// state sets and turns it toward the marker; the kart's bar "posUpdatebar"
// reaching the marker moves it to the next waypoint.

#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace games::racing {

class handl3D;

class cart3DCPU : public platform::Component {
  COMPONENT_CLASS(cart3DCPU)
 public:
  platform::Object* handl = nullptr;
  platform::Object* car = nullptr;
  handl3D* handl3DScript = nullptr;
  std::vector<platform::Transform*> target;
  int cnt = 0;
  float speed = -306.5f;

  void start() override;
  void update() override;
  void on_trigger_enter(platform::Collider& other) override;
};

}  // namespace games::racing
