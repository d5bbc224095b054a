#pragma once
// A court-tennis pad ("joystick" for "play2", "joystick1" for "play1"): a tap
// tosses the serving side's ball, a drag while it is tossed aims the serve,
// a drag in the rally runs the player, and a release swings.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class RectTransform;
class Rigidbody;
}  // namespace platform

namespace games::tennis {

class ballcollider;
class tenisPlayer;

class joystick : public platform::Component,
                 public platform::PointerDownHandler,
                 public platform::PointerUpHandler,
                 public platform::DragHandler,
                 public platform::EndDragHandler,
                 public platform::FreezableControl {
  COMPONENT_CLASS(joystick)
 public:
  platform::Vec2 houkou;      // the knob's offset: the player's direction
  platform::Vec2 sarvHoukou;  // the serve's aim, set by drags while the ball is tossed
  float radius = 0;
  platform::Vec3 StartPosition;  // the knob's rest place on the screen, known one frame after start
  platform::Vec3 TochPosition;
  tenisPlayer* scriptTenisPlayer = nullptr;
  platform::Rigidbody* ballVerocity = nullptr;
  ballcollider* ballScript = nullptr;
  platform::RectTransform* rect = nullptr;
  float ScaleMagnification = 1;
  float Y = 0;  // the serve's aim across the court, [-18, 18]

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: the player stops, no swing.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

  platform::Routine StratEnable();

 private:
  // Puts the knob toward the touch and returns its offset from the rest place.
  platform::Vec2 place_knob(platform::Vec2 touch);
  void knob_home();
  // Touches before the rest place is known would measure from nowhere.
  bool ready_ = false;
};

}  // namespace games::tennis
