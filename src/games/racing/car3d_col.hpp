#pragma once
// A kart's body: its drag by where it is (on the road, in a corner zone, just
// off a trigger; the computer's kart has its own values) and the engine
// sound, whose pitch follows the kart's speed.

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace games::racing {

class car3Dcol : public platform::Component {
  COMPONENT_CLASS(car3Dcol)
 public:
  platform::Rigidbody* rid = nullptr;
  bool cornorCol = false;
  bool CPUON = false;
  platform::AudioSource* aud = nullptr;
  float T = 0.1f;  // real seconds between two looks at the engine sound

  void start() override;
  void on_trigger_stay(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

  platform::Routine corutinUpdate();

 private:
  bool computer_kart() const;
};

}  // namespace games::racing
