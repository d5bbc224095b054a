#pragma once
// What every duel stick shares: its knob is the stick's own object, a direct
// child of the controls' canvas, whose units are screen-centred pixels. The
// knob follows the touch up to `radius` from its home.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace games::sticks {

class stick_knob : public platform::Component {
 public:
  platform::Vec3 screenPoint;  // not used
  float radius = 30;
  float ScrWidth = 0;
  float ScrHeight = 0;
  platform::Vec3 StartPosition;
  platform::Vec3 TochPosition;

 protected:
  // The screen's size and the knob's home, before the first frame.
  void take_home();
  void touch(platform::Vec2 pointer);
  void follow_touch();
  void return_home();
  float aim() const;
  bool pulled() const;
};

}  // namespace games::sticks
