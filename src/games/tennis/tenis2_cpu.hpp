#pragma once
// The computer opponent of basket tennis (one-player mode): slides "play1"
// along its baseline to meet its ball, keeping it a little to the side so the
// racket meets it, and swings when the ball comes into its reach trigger.

#include "platform/core/component.hpp"

namespace platform {
class Image;
class Rigidbody;
class Transform;
}  // namespace platform

namespace games::tennis {

class CPUCOLtenis2;
class tenisplayer2;

class tenis2CPU : public platform::Component {
  COMPONENT_CLASS(tenis2CPU)
 public:
  tenisplayer2* scrptTenisPlayer = nullptr;
  CPUCOLtenis2* colScrpt = nullptr;
  platform::Object* ball = nullptr;  // set by the serve loop
  platform::Transform* Player = nullptr;
  platform::Rigidbody* rid = nullptr;
  platform::Image* joystick = nullptr;  // the pad of "play1", off in one-player mode
  bool GameEnd = false;

  void start() override;

  platform::Routine cprutinStart();
  platform::Routine MovePlayer1();

 private:
  void step_along_baseline();
};

}  // namespace games::tennis
