#pragma once
// A player's camera: hovers above his ball, turned upside down for player 2
// on the far side, and places the mini-map camera over the hole.

#include "platform/core/component.hpp"

namespace platform {
class Object;
}

namespace games::golf {

class GolfCamera : public platform::Component {
  COMPONENT_CLASS(GolfCamera)
 public:
  static constexpr float kHeight = 50;

  platform::Object* golfball = nullptr;
  platform::Object* miniCamera = nullptr;
  // The height offset set by the height slider.
  float A = 0;

  void on_enable() override;
  // Follows the ball unless its body sleeps; the shot pad calls it while the ball moves.
  void CameraMove();
  void YhoukouCameraMove(float MMM);

 private:
  void place_mini_map();
};

}  // namespace games::golf
