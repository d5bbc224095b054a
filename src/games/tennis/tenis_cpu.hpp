#pragma once
// The computer opponent in one-player mode: plays "play1" once the mode menu
// has faded, serving after a pause, running at the human's shots and back
// after its own, and swinging when the ball reaches it. Its waits are in real
// time; its loops idle while the game is paused.

#include "games/tennis/court_rules.hpp"
#include "platform/core/component.hpp"

namespace platform {
class Image;
class Rigidbody;
}  // namespace platform

namespace games::tennis {

class ballcollider;
class tenisPlayer;
class CPUCOL;

class tenisCPU : public platform::Component {
  COMPONENT_CLASS(tenisCPU)
 public:
  ballcollider* ballscrpt = nullptr;
  platform::Rigidbody* ballVerocity = nullptr;
  tenisPlayer* scrptTenisPlayer = nullptr;
  CPUCOL* colScrpt = nullptr;
  platform::Transform* ball = nullptr;
  platform::Transform* Player = nullptr;
  platform::Transform* Player1P = nullptr;
  platform::Rigidbody* rid = nullptr;
  platform::Image* menu = nullptr;
  platform::Image* joystick = nullptr;

  void start() override;

  platform::Routine wait();
  platform::Routine sarvCPU();
  platform::Routine swingWait();
  platform::Routine MovePlayer();
  platform::Routine MovePlayer1();

 private:
  // Gives the player a frame's pushes, each with the running drag.
  void run(const court::Chase& pushes);
};

}  // namespace games::tennis
