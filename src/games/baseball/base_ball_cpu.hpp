#pragma once
// The computer side of "baseballPC": plays "play1" in place of "joystick1",
// pitching a random type whenever it holds the ball and swinging at a pitch
// of "play2" once it reaches the batting zone.

#include <vector>

#include "platform/core/component.hpp"

namespace platform {
class Image;
}

namespace games::baseball {

class BaseballPlayer;
class BattingRange;

class baseBallCPU : public platform::Component {
  COMPONENT_CLASS(baseBallCPU)
 public:
  BaseballPlayer* scrpt = nullptr;
  BattingRange* scrptBatingRange = nullptr;
  std::vector<float> time = std::vector<float>(6, 0.0f);
  platform::Image* BackGroundImage = nullptr;

  void start() override;

  platform::Routine CpuStart();
  platform::Routine GameStartSarch();
  platform::Routine swingWait();

 private:
  // Set by swingWait when the pitch reached the batting zone, clear when it gave up.
  bool swing_due_ = false;
};

}  // namespace games::baseball
