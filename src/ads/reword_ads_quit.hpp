#pragma once
// The reward offer window's close button. While the window is open three
// elements of the menu (set in the scene) take no taps.

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"

namespace ads {

class rewordADSQuit : public platform::Component, public platform::PointerDownHandler {
  COMPONENT_CLASS(rewordADSQuit)
 public:
  platform::Object* A = nullptr;
  platform::Object* B = nullptr;
  platform::Object* C = nullptr;

  // A, B and C take taps again.
  void release_elements();
  void on_enable() override;
  void on_pointer_down(const platform::PointerEvent& event) override;

 private:
  void set_elements(bool on);
};

}  // namespace ads
