#pragma once
// A player's stick in the top-down race: a drag turns the stick and the car
// toward the finger, and from "Go" on pushes the car that way every frame
// until the finger lifts; a press alone does nothing. A slow zone cuts the push.

#include "games/racing/top_down_stick.hpp"

namespace games::racing {

class handl : public top_down_stick {
  COMPONENT_CLASS(handl)
 public:
  void start() override;
  void update() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
};

}  // namespace games::racing
