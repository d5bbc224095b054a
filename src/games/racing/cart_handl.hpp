#pragma once
// The top-down race's variant stick: the knob follows the finger up to
// `radius`, the car faces the push, and a constant force drives it along its
// nose with a thrust that ramps up from 30 to 150 (and a drag that changes
// on the way) after every fast movement of the knob. It works from the
// scene's first frame: the countdown does not hold it, and a slow zone's
// SpeedDown does not slow it.

#include <cstdint>

#include "games/racing/top_down_stick.hpp"

namespace games::racing {

class cart_handl : public top_down_stick {
  COMPONENT_CLASS(cart_handl)
 public:
  float radius = 30;
  platform::Vec3 pos;  // the knob's place in the last frame
  float distance = 0;  // how far the knob moved since the last frame
  uint8_t cnt = 0;     // the thrust ramp's countdown
  float X = 0;         // not used
  float Y = 0;         // not used

  void start() override;
  void update() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;

 private:
  void follow_finger();
};

}  // namespace games::racing
