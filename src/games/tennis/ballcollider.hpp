#pragma once
// The court-tennis referee on the ball "Sphere": places the ball for each
// serve, follows who hit it last and its bounces, ends points by the rules,
// shows the calls, the score, match point and the result on both canvases,
// and reloads the scene when the match is won.

#include <cstdint>
#include <string_view>

#include "games/tennis/court_rules.hpp"
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace games::tennis {

class ballcollider : public platform::Component {
  COMPONENT_CLASS(ballcollider)
 public:
  platform::Vec3 Start1, Start2;
  uint8_t ballStatus = court::status::play2_serving;
  uint8_t ballBounsCount = 0;
  int Serve = 1;
  platform::Object* canvs1 = nullptr;
  platform::Object* canvs2 = nullptr;
  platform::AudioSource* Audio = nullptr;
  platform::Rigidbody* rid = nullptr;
  bool balltachwait = false;

  void start() override;
  void update() override;
  void on_collision_enter(const platform::Collision& collision) override;
  void on_trigger_enter(platform::Collider& other) override;
  void on_trigger_exit(platform::Collider& other) override;

  void Out();
  void In();
  void TwoBouns(std::string_view name);
  void syotoOut();

  platform::Routine Start_Corutin();
  platform::Routine BallTachWait();
  platform::Routine scoreOn();
  platform::Routine mathpoint();

 private:
  court::Rally rally() const;
  void keep(const court::Rally& r);
  void act(const court::Verdict& v);
  void end_point(court::Ending ending, std::string_view half);
  void serve_reset();
  void stop_ball();
  void show(platform::Object* canvas, const char* label, const std::string& text) const;
  // Game seconds since the toss or the last racket hit, while a point is live.
  double dead_time_ = 0;
};

}  // namespace games::tennis
