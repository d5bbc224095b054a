#pragma once
// A player's steering wheel "handl" on the player's canvas: pressing or
// dragging drives the kart with the engine force of the catch-up rules, the
// wheel's angle sets the kart's heading directly, releasing cuts the engine.
// Nothing drives before the accelerator opens at "Go".

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/pointer_events.hpp"

namespace platform {
class Object;
}

namespace games::racing {

class couse1;

class handl3D : public platform::Component,
                public platform::PointerDownHandler,
                public platform::PointerUpHandler,
                public platform::DragHandler,
                public platform::EndDragHandler,
                public platform::FreezableControl {
  COMPONENT_CLASS(handl3D)
 public:
  platform::Vec3 screenPoint;
  float radius = 30;
  platform::Vec3 StartPosition;
  platform::Vec3 TochPosition;
  platform::Object* canvs = nullptr;
  float degree = 0;
  platform::Object* car = nullptr;
  float bbb = 0;
  // The accelerator of every kart: closed from each wheel's start until "Go".
  inline static bool Acsel = false;
  couse1* scrpt = nullptr;

  void start() override;
  // Takes the wheel's place as its rest position (after the start sequence moved it).
  void posini();
  void on_pointer_down(const platform::PointerEvent& event) override;
  void on_drag(const platform::PointerEvent& event) override;
  void on_pointer_up(const platform::PointerEvent& event) override;
  void on_end_drag(const platform::PointerEvent& event) override;
  // The pause: the engine is cut and the wheel goes home, as at a release.
  void on_pointer_cancel(const platform::PointerEvent& event) override;

 private:
  bool on_second_canvas() const;
  void take_touch(const platform::PointerEvent& event, bool drag);
  void apply_engine();
  void set_engine(platform::Vec3 force);
};

}  // namespace games::racing
