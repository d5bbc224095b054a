#pragma once
// The bat's trigger, under the bat pivot: gives a met ball its new velocity by
// the pivot's turn angle and, square on, by the pitch clock.

#include <cstdint>

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Collider;
}  // namespace platform

namespace games::baseball {

class publicHensuu;

class batCol : public platform::Component {
  COMPONENT_CLASS(batCol)
 public:
  platform::Collider* col = nullptr;
  uint8_t BallTypeByte = 0;
  publicHensuu* T = nullptr;
  platform::AudioSource* Audio = nullptr;

  void start() override;
  void on_trigger_enter(platform::Collider& other) override;
  void BallType(uint8_t A) { BallTypeByte = A; }
  platform::Routine wait();
};

}  // namespace games::baseball
