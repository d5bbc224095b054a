#pragma once
// One side of the game ("play1" or "play2"): pitches and swings, shows the
// play banners, scoreboard and lights on its canvas, takes the ball back into
// the pitcher's hand, changes roles and shows the result.

#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class Rigidbody;
class MeshRenderer;
class Text;
class ConstantForce;
}  // namespace platform

namespace games::baseball {

class joyStickBaseball;
class publicHensuu;
class CollEnter;

class BaseballPlayer : public platform::Component {
  COMPONENT_CLASS(BaseballPlayer)
 public:
  joyStickBaseball* joystickSceipt = nullptr;
  platform::Rigidbody* rid = nullptr;
  platform::Rigidbody* body = nullptr;
  platform::ConstantForce* ConRid = nullptr;
  platform::Object* ball = nullptr;
  platform::Vec3 startpos;
  platform::Vec3 startscale;
  platform::MeshRenderer* MeshRender = nullptr;
  CollEnter* spColEnScript = nullptr;
  platform::Object* canvs = nullptr;
  bool Ballthrow = false;
  platform::Transform* rote = nullptr;
  platform::Transform* Bat = nullptr;
  publicHensuu* T = nullptr;
  platform::Object* inputFild = nullptr;

  void start() override;

  void swing(float A);
  void throwball(int A);
  void ini1(std::string text);
  void canvsStrikeCount(const std::string& text = {});
  void canvsOutCount(const std::string& text = {});

  platform::Routine Startwait();
  platform::Routine _throwBall(int A);
  platform::Routine _swing(float BatControl);
  platform::Routine wait1(std::string text);
  platform::Routine wait(std::string text);
  platform::Routine OffenseDefenseChange(int A);
  platform::Routine result();

  // Longest wait for the ball to drop into the hand, in game seconds.
  static constexpr double kBallWaitLimit = 10;

 private:
  platform::Text* label(const char* name) const;
  void set_label(const char* name, const std::string& text) const;
  // Shows text on a canvas label and slides it in (and out again, for a banner).
  void banner(const char* name, const std::string& text, bool and_out = true) const;
  void reset_pose();
  void set_role_pose(int A);
  // One frame of a pitch's arm turn and break.
  void curve_pitch(int A, int i);
  // Drops the ball from 40 units above the hand and holds it there once it arrives.
  platform::Routine ball_into_hand();
  platform::Routine records_and_name();
};

}  // namespace games::baseball
