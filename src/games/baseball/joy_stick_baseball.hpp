#pragma once
// A player's stick ("joystick1" drives "play1", "joystick2" drives "play2"):
// the pitching stick's release direction chooses the pitch type and throws;
// the batting stick's release side chooses the bat offset and swings. Its
// start-up also draws which side pitches first.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Image;
class RectTransform;
class Rigidbody;
}  // namespace platform

namespace games::baseball {

class BaseballPlayer;
class BaseballSphere;

class joyStickBaseball : public platform::Component,
                         public platform::PointerDownHandler,
                         public platform::PointerUpHandler,
                         public platform::DragHandler,
                         public platform::EndDragHandler,
                         public platform::FreezableControl {
  COMPONENT_CLASS(joyStickBaseball)
 public:
  platform::Vec2 houkou;
  platform::Vec3 screenPoint;
  float radius = 0;
  float MAXradius = 0;
  platform::Vec3 StartPosition;
  platform::Vec2 TochPosition;
  float degree = 0;
  BaseballPlayer* scriptPlayer = nullptr;
  platform::Rigidbody* ballVerocity = nullptr;
  platform::RectTransform* rect = nullptr;
  float ScaleMagnification = 1;
  float BatControl = 0;
  int BallType = 0;
  BaseballSphere* scrpt = nullptr;
  platform::Image* BackGroundImage = nullptr;

  void start() override;
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: the knob goes home, nothing is thrown or swung.
  void on_pointer_cancel(const platform::PointerEvent& event) override;
  void on_application_quit() override;

  platform::Routine StratEnable();

 private:
  bool is_joystick1() const;
  // Places the knob toward the pointer and returns its offset from the rest position.
  platform::Vec2 place_knob(platform::Vec2 pointer);
  void choose(platform::Vec2 offset, bool release);
  void set_hits(bool on);
};

}  // namespace games::baseball
