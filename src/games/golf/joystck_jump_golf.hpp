#pragma once
// A jump-golf pad ("joystick1" drives "Sphere1", "joystick2" "Sphere2"): a
// drag rolls the ball on the ground toward the knob and turns the arrow over
// it; letting go jumps the ball that way, higher within 0.3 s of a landing.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class AudioClip;
class AudioSource;
class MeshRenderer;
class RectTransform;
class Transform;
}  // namespace platform

namespace games::golf {

class BallColiderJumpGolf;

class joystckJumpGolf : public platform::Component,
                        public platform::DragHandler,
                        public platform::EndDragHandler,
                        public platform::FreezableControl {
  COMPONENT_CLASS(joystckJumpGolf)
 public:
  platform::Vec3 StartPosition;
  float degree = 0;
  platform::RectTransform* rect = nullptr;
  platform::Transform* Ball = nullptr;
  platform::Vec3 TochPosition;
  float radius = 100;   // knob travel
  float radius2 = 50;   // a shorter pull gives the low jump
  float radius4 = 25;   // dead zone
  float ScaleMagnification = 1;
  float ScalePower = 1;
  platform::Transform* houko = nullptr;
  BallColiderJumpGolf* scrpt = nullptr;
  platform::MeshRenderer* meshYAJIRUSI = nullptr;
  platform::AudioSource* Aud = nullptr;
  const platform::AudioClip* AudClip = nullptr;

  void start() override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: no jump; the arrow goes off and the knob home.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

 private:
  bool pad1() const;
  platform::Vec2 knob() const;
  void knob_home();
};

}  // namespace games::golf
