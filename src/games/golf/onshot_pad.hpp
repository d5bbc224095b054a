#pragma once
// What both one-shot-golf shot pads do (joystickGolf2 for player 1,
// joystickGolf22 for player 2): while the player's ball lies ready on the
// tee, a pull back shows three aim dots ahead of the ball and letting go
// putts it once; a putt that has not ended by a timeout counts the ball as
// done with.

#include <array>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class AudioSource;
class Image;
class RectTransform;
class Transform;
}  // namespace platform

namespace games::golf {

class OnshotPad : public platform::Component,
                  public platform::DragHandler,
                  public platform::EndDragHandler,
                  public platform::FreezableControl {
 public:
  platform::Vec3 StartPosition;
  platform::RectTransform* rect = nullptr;
  platform::Transform* Ball = nullptr;
  platform::Vec3 TochPosition;
  float radius = 100;  // knob travel
  float radius4 = 25;  // dead zone
  float ScaleMagnification = 1;
  float ScalePower = 1;
  platform::Object* shadow = nullptr;
  std::array<platform::Transform*, 3> point{};
  platform::Image* Pad = nullptr;
  platform::AudioSource* Aud = nullptr;

  void start() override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: no putt; the aim dots go off and the knob home.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

 protected:
  // The player, the timeout's routine name and its limit in game seconds.
  OnshotPad(int player, const char* timeout_name, double timeout_seconds)
      : player_(player), timeout_name_(timeout_name), timeout_seconds_(timeout_seconds) {}
  platform::Routine timeout();

 private:
  bool ready() const;
  void dots(bool shown);
  void knob_home();

  int player_;
  const char* timeout_name_;
  double timeout_seconds_;
};

}  // namespace games::golf
