#pragma once
// The in-scene start menu of the ball games, one copy on each button
// ("button0" tutorial, "button1" short match, "button2" long match, "button3"
// back): resets the shared state when shown, writes the chosen mode's phase
// and counters, starts the baseball or the court-tennis tutorial and slides
// the menu out.

#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Rigidbody;
class RectTransform;
class Transform;
class Text;
}  // namespace platform

namespace games::baseball {

class menuball3D : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(menuball3D)
 public:
  platform::Object* ball = nullptr;
  platform::Vec3 Verocity;

  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void setOFF();

  platform::Routine waitTime();
  platform::Routine tutorialBaseball();
  // The court-tennis tutorial of "3dBallGame".
  platform::Routine tutorial();

  // The tutorial's building blocks.
  platform::Routine throwBall(platform::Rigidbody* rid, platform::Object* A, platform::Transform* rote,
                              platform::Transform* Bat, platform::Vec3 vec, std::string C);
  platform::Routine BatSwing(platform::Transform* roteto, platform::Transform* Bat, platform::Rigidbody* rid,
                             platform::Vec3 vec, float A, int kakudo);
  platform::Routine StopBall(platform::Object* tutoBall, platform::Rigidbody* rid, float stopPos, int A);
  platform::Routine FingerMove(platform::RectTransform* A, platform::RectTransform* B, platform::Object* A1,
                               platform::Object* A2, std::string S, int M, platform::Object* joy1,
                               platform::Object* joy2);
  platform::Routine TextMove(platform::Object* A, platform::Object* B, bool C, platform::Text* D, platform::Text* E,
                             std::string F);

 private:
  platform::Object* sibling(const char* name) const;
  void slide_out(platform::Object* o) const;
  void write_baseball_game(int half_innings, bool hide_tutorial_ball);
  // Court tennis's pads wait for a match to be chosen before they take touches.
  void pads_take_touches() const;
  // Set by the first tap: the menu takes no second one while it slides out.
  inline static bool chosen_ = false;
};

}  // namespace games::baseball
