#pragma once
// A one-shot-golf ball ("Sphere1" or "Sphere2"): tells the controller that it
// lies on the tee ("StartPosition"), that it was holed ("GetPoint", a point)
// or went out ("OutBall", a ball used), either of which means it must be put
// back; it sounds on the red walls.

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace games::golf {

class OnshotgolfCol : public platform::Component {
  COMPONENT_CLASS(OnshotgolfCol)
 public:
  platform::AudioSource* Audio = nullptr;
  platform::AudioSource* AudioGetPoint = nullptr;
  platform::Rigidbody* rid = nullptr;
  bool EathTach = false;
  bool OutBall = false;

  void start() override;
  void on_trigger_enter(platform::Collider& other) override;
  void on_collision_enter(const platform::Collision& collision) override;

  platform::Routine Start_Corutin();

 private:
  bool player1() const;
};

}  // namespace games::golf
