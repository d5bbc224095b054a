#pragma once
// The ball judge and match controller, on the ball's trigger child "SpCol":
// judges the zones the ball enters and the ball at rest, keeps the counts,
// runs the side change with its camera swap and ends the game.

#include "platform/core/component.hpp"

namespace platform {
class AudioSource;
class Rigidbody;
class SphereCollider;
}  // namespace platform

namespace games::baseball {

class BaseballPlayer;
struct Call;

class BaseballSphere : public platform::Component {
  COMPONENT_CLASS(BaseballSphere)
 public:
  BaseballPlayer* scrpt1 = nullptr;
  BaseballPlayer* scrpt2 = nullptr;
  platform::Object* ca1 = nullptr;
  platform::Object* ca2 = nullptr;
  platform::Object* ca11 = nullptr;
  platform::Object* ca22 = nullptr;
  platform::SphereCollider* coll = nullptr;
  platform::Rigidbody* rid = nullptr;
  platform::AudioSource* Audio = nullptr;

  // A live pitch that has neither settled nor reached a zone by then counts as at rest.
  static constexpr double kLivePitchLimit = 10;

  void start() override;
  void update() override;
  void on_trigger_enter(platform::Collider& other) override;

  platform::Routine waitTime();
  platform::Routine sayonara();
  platform::Routine StrikeOut();
  platform::Routine StrikeOutCHange(int A);
  platform::Routine AtttackDiffenceChange(int B);

 private:
  void apply(const Call& call);
  void both_wait(const std::string& text);
  void both_ini1(const std::string& text);
  void both_result();
  void swap_cameras();
  void role_change(int play1_role, int play2_role);
  double live_time_ = 0;
};

}  // namespace games::baseball
