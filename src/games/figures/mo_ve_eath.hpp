#pragma once
// A moving ground piece: moves or turns its object without end in one of
// six patterns chosen by `num` before the first frame, a fixed step a frame
// (0 and 1 slide along world z or x, 2 slides further along x, 3 and 4 turn,
// 5 is a lift). Any other `num` leaves the piece still.

#include <cstdint>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace games::figures {

class MoVeEath : public platform::Component {
  COMPONENT_CLASS(MoVeEath)
 public:
  uint8_t num = 0;
  float StartwaitTime = 0;  // game seconds before the lift begins

  void start() override;

  platform::Routine Move();
  platform::Routine Move2();
  platform::Routine Move3();
  platform::Routine Move4();
  platform::Routine Move5();
  platform::Routine Move6();

 private:
  platform::Routine slider(platform::Vec3 axis, int first_frames, int frames);
  platform::Routine turntable(float step);
};

}  // namespace games::figures
